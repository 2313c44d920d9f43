// Unaffected by the effects of Hole Normal Traps. You can send 1 Set Trap you control to the
// Graveyard: Special Summon this card from your hand. If you control no cards in your Spell & Trap
// Zones: you can banish this card from your Graveyard, then target 1 Hole Normal Trap in your
// Graveyard; Set it. You can use only 1 effect of this card's name per turn, and only once that
// turn.
#include "families/traptrix.h"

namespace c28868394 {

constexpr Passcode id = 28868394;

static bool set_trap(Card c) { return c.IsFacedown() && c.IsTrap() && c.IsAbleToGraveAsCost(); }

static Query set_traps(const Call& call) { return Own(call.tp, LOCATION_ONFIELD).Where(set_trap); }

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(set_traps(call));
  Card trap = step::SelectOne(call.tp, HINTMSG_TOGRAVE, set_traps(call));
  Duel::SendtoGrave(trap, REASON_COST);
  return true;
}

static bool no_spells_or_traps(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_SZONE).Where([](Card c) { return c.GetSequence() < 5; }));
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return traptrix::IsHoleNormalTrap(c) && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, settable(call));
}

static void initial_effect(Card c) {
  traptrix::AddHoleImmunity(c);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(no_spells_or_traps)
      .SetCost(Cost::SelfBanish)
      .SetTarget(settg)
      .SetOperation(step::SSetTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRAP_HOLE, SET_HOLE}};
}

}  // namespace c28868394
