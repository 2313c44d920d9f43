// When an opponent's Xyz Monster declares a direct attack: Special Summon 1 LIGHT Dragon Xyz
// Monster from your Extra Deck in Attack Position; its ATK becomes the attacking monster's, its
// effects are negated, and damage calculation is performed between them at once. You can only
// activate 1 card with this name per turn.
#include "card_script.h"
#include "families/attack_answers.h"

namespace c13166648 {

constexpr Passcode id = 13166648;
constexpr SummonOptions kInAttack = {.position = POS_FACEUP_ATTACK};

static bool xyz(Card attacker, Player) { return attacker.IsType(TYPE_XYZ); }

// Whose attack it is comes from the battle's records. The attacker is asked whether it is an Xyz
// Monster as it is while it is still in the battle; one that has moved on since, as it was when it
// declared the attack.
static bool condition(const Call& call) {
  if (!attack_answers::TheyAttackDirectly(call)) return false;
  Card attacker = call.eg.GetFirst();
  return attacker.IsRelateToBattle() ? xyz(attacker, call.tp) : step::CountKeptEventCards(call) > 0;
}

static Query dragons(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([](Card c) {
        return c.IsRace(RACE_DRAGON) && c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsType(TYPE_XYZ);
      })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCountFromEx(call.tp) > 0 && Duel::IsExistingMatchingCard(dragons(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  if (Duel::GetLocationCountFromEx(call.tp) <= 0) return;
  Card dragon = step::SelectOne(call.tp, HINTMSG_SPSUMMON, dragons(call));
  if (!dragon || Duel::SpecialSummon(dragon, call.tp, kInAttack) == 0) return;
  // Only the opponent's attacker still in the battle: one taken meanwhile would battle one of its
  // own controller's monsters.
  Card attacker = call.eg.GetFirst();
  if (!attacker.IsRelateToBattle() || !attacker.IsControler(call.Opponent()) ||
      !attacker.IsFaceup()) {
    return;
  }
  step::Give(call.Handler(), dragon, EFFECT_SET_ATTACK, attacker.GetAttack());
  step::ForceNegateOnArrival(call.Handler(), dragon);
  Duel::CalculateDamage(attacker, dragon);
}

static void initial_effect(Card c) {
  Effect activation = Activation(c, EVENT_ATTACK_ANNOUNCE)
                          .SetCategory(CATEGORY_SPECIAL_SUMMON)
                          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                          .SetCondition(condition)
                          .SetTarget(target)
                          .SetOperation(activate)
                          .Register();
  step::KeepEventCardsFor(activation, xyz);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13166648
