// When an opponent's monster declares an attack: you can banish 1 Morganite Spell from your
// Graveyard; negate the attack. If this card is Normal or Special Summoned: you can add 1 Morganite
// Spell from your Deck to your hand. You can use this effect of this card's name only once per
// turn. While there are 3 or more Morganite Spells with different names among the face-up cards in
// your Graveyard and banishment: you can make the ATK of all monsters your opponent controls 0. You
// can use this effect of this card's name only once per turn.
#include "families/morganite.h"

namespace c29439831 {

constexpr Passcode id = 29439831;

static Query spells_in_grave(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(morganite::IsSpell);
}

static bool negtg(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) return attacker.IsOnField() && attacker.IsRelateToBattle();
  return true;
}

static void negop(const Call&) { Duel::NegateAttack(); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(morganite::IsSpell);
}

static bool atkcon(const Call& call) {
  Group spells = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(aux::FaceupFilter(morganite::IsSpell)));
  return spells.GetClassCount(&Card::GetCode) >= 3;
}

static Query weakened(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::HasNonZeroAttack);
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(weakened(call));
  Group monsters = Duel::GetMatchingGroup(weakened(call));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         {.cards = monsters, .count = monsters.size(), .player = call.Opponent()});
  return true;
}

static void atkop(const Call& call) {
  for (Card tc : Duel::GetMatchingGroup(weakened(call))) {
    step::Give(call.Handler(), tc, EFFECT_SET_ATTACK_FINAL, 0, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::OpponentAttacks)
      .SetCost(Cost::Banish(spells_in_grave))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(searched, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MORGANITE}};
}

}  // namespace c29439831
