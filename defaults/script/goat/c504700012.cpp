// Activate only during the Battle Phase. Target 1 monster that battled this turn: Special Summon
// every Union monster in your Spell & Trap Zone that is equipped to it, and it can attack again
// this turn.
#include "families/goat_union_dragons.h"

namespace c504700012 {

constexpr Passcode id = 504700012;

static bool condition(const Call&) {
  Phase phase = Duel::GetCurrentPhase();
  return phase >= PHASE_BATTLE_START && phase <= PHASE_BATTLE;
}

// The Union monsters come back to the field of the targeted monster's owner.
static bool returns(Effect e, Player tp, Card card, Card monster) {
  Player receiver = monster.GetOwner();
  return goat_union_dragons::IsEquippedUnion(card) && card.GetEquipTarget() == monster &&
         step::HasRoom(receiver) && card.IsCanBeSpecialSummoned(e, tp, {.to = receiver});
}

static Query equipped_to(const Call& call, Card monster) {
  return Own(call.tp, LOCATION_SZONE).Where([e = call.e, tp = call.tp, monster](Card card) {
    return returns(e, tp, card, monster);
  });
}

static Query battled(const Call& call) {
  return Both(LOCATION_MZONE).Where([call](Card monster) {
    return monster.GetBattledGroupCount() > 0 &&
           Duel::IsExistingMatchingCard(equipped_to(call, monster));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return battled(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(battled(call));
  step::Target(call.tp, HINTMSG_TARGET, battled(call));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_SZONE));
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !step::HasRoom(tc.GetOwner())) return;
  Group unions = Duel::GetMatchingGroup(equipped_to(call, tc));
  if (Duel::SpecialSummon(unions, call.tp, {.to = tc.GetOwner()}) == 0) return;
  step::Give(call.Handler(), tc, EFFECT_EXTRA_ATTACK, tc.GetAttackAnnouncedCount(),
             RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700012
