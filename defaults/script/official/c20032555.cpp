// Once per turn: discard 1 "Gimmick Puppet" monster; inflict 800 damage to your opponent, or this
// card becomes Level 8 until the end of the turn.
#include "families/gimmick_puppet.h"

namespace c20032555 {

constexpr Passcode id = 20032555;

static bool discardable(Card c) { return gimmick_puppet::IsPuppet(c) && c.IsDiscardable(); }

static bool target(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(discardable));
  Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_COST | REASON_DISCARD);
  int option = call.Handler().GetLevel() == 8
                   ? Duel::SelectOption(call.tp, {aux::Stringid(id, 1)})
                   : Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  call.e.SetLabel(option);
  if (option == 0) {
    call.e.SetCategory(CATEGORY_DAMAGE);
    return step::Declare(call, CATEGORY_DAMAGE, Amount(call.Opponent(), 800));
  }
  call.e.SetCategory(CATEGORY_LVCHANGE);
  return true;
}

static void operation(const Call& call) {
  if (call.e.GetLabel() == 0) {
    Duel::Damage(call.Opponent(), 800, REASON_EFFECT);
    return;
  }
  // Neither its face nor its relation is asked: only a card that has left the field is out of
  // reach.
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_MZONE)) return;
  SingleEffect(c, EFFECT_CHANGE_LEVEL).SetValue(8).SetReset(RESETS_STANDARD_PHASE_END).Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GIMMICK_PUPPET}};
}

}  // namespace c20032555
