// 2 or more Level 3 LIGHT Insects. Once per turn, in either turn: detach 2 materials and target 1
// opponent's monster; while this card is still on the field, change its battle position and negate
// its effects until the end of the turn.
// Once per turn, when this card destroys a monster by battle and sends it to the Graveyard: you can
// attach that monster to this card.
#include "card_script.h"

namespace c12615446 {

constexpr Passcode id = 12615446;

static bool postg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsCanChangePosition);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, monsters);
}

static void posop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !step::RelatedSelf(call) || step::ChangeBattlePosition(tc) == 0) return;
  bool trap_monster = tc.IsType(TYPE_TRAPMONSTER);
  if (!trap_monster && (tc.IsFacedown() || tc.IsDisabled())) return;
  step::NegateWithLinks(call.Handler(), tc, RESETS_STANDARD_PHASE_END);
  if (trap_monster)
    step::Give(call.Handler(), tc, EFFECT_DISABLE_TRAPMONSTER, {}, RESETS_STANDARD_PHASE_END);
}

static bool attachcon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToBattle() || c.IsFacedown()) return false;
  Card foe = c.GetBattleTarget();
  call.e.SetLabelObject(foe);
  return foe.IsLocation(LOCATION_GRAVE) && foe.IsMonster() && foe.IsReason(REASON_BATTLE) &&
         step::KeepBattleTarget(call);
}

// The monster destroyed is kept as the battle sent it to the Graveyard: one that an earlier link's
// cost moved on from there since is no longer that monster, and leaves the trigger nothing to take.
static bool still_lies_there(const Call& call, Card foe) {
  return foe && step::KeptBattleTarget(call) == foe;
}

static bool attachtg(const Call& call) {
  Card foe = call.e.GetLabelObject<Card>();
  if (call.IsProbe()) return call.Handler().IsType(TYPE_XYZ) && still_lies_there(call, foe);
  Duel::SetTargetCard(foe);
  return step::Declare(call, CATEGORY_LEAVE_GRAVE, TheCards(foe));
}

static void attachop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && step::FaceupSelf(call)) Duel::Overlay(call.Handler(), tc);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(
      c, {.filter = material::OfRace(RACE_INSECT) & material::OfAttribute(ATTRIBUTE_LIGHT),
          .level = 3,
          .count = 2,
          .max = Xyz::InfiniteMats});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(attachcon)
      .SetTarget(attachtg)
      .SetOperation(attachop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12615446
