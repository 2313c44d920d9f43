// Equip only to a monster. It gains 200 ATK and DEF for each Equip Spell you control or have in
// your Graveyard. If the equipped monster is a Warrior: you can Special Summon 1 Warrior monster
// with the same Attribute and Level but another name from your Deck, equip this card to it, then
// destroy the monster this card was equipped to. For the rest of this turn after you use this
// effect, you cannot Special Summon monsters, except Warriors. You can use this effect of this
// card's name only once per turn.
#include "card_script.h"

namespace c23249029 {

constexpr Passcode id = 23249029;

static int statval(Effect e, Card) {
  return 200 * Duel::GetMatchingGroupCount(
                   Own(e.GetHandlerPlayer(), LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
                     return c.IsEquipSpell() && (c.IsFaceup() || c.GetEquipTarget());
                   }));
}

static bool spcon(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  return equipped && equipped.IsRace(RACE_WARRIOR);
}

static Query candidates(const Call& call, Card equipped) {
  return Own(call.tp, LOCATION_DECK)
      .Where([equipped, self = call.Handler(), summonable = step::Summonable(call)](Card c) {
        return c.IsRace(RACE_WARRIOR) && c.IsAttribute(equipped.GetAttribute()) &&
               c.IsLevel(equipped.GetLevel()) && !c.IsCode(equipped.GetCode()) && summonable(c) &&
               self.CheckEquipTarget(c);
      });
}

static bool sptg(const Call& call) {
  Card equipped = call.Handler().GetEquipTarget();
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(candidates(call, equipped));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler(), call.tp));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(equipped, call.tp));
  return true;
}

static bool not_warrior(Card c) { return !c.IsRace(RACE_WARRIOR); }

static void spop(const Call& call) {
  step::LockSpecialSummons(call, not_warrior, aux::Stringid(id, 1));
  Card self = call.Handler();
  Card old = self.GetEquipTarget();
  if (!step::HasRoom(call.tp) || !old) return;
  Card summoned = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call, old));
  if (!summoned || Duel::SpecialSummon(summoned, call.tp) == 0 ||
      !Duel::Equip(call.tp, self, summoned) || !old.IsLocation(LOCATION_MZONE)) {
    return;
  }
  Duel::BreakEffect();
  Duel::Destroy(old, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c);

  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(statval)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_EQUIP | CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23249029
