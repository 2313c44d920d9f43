// Target 1 monster the opponent controls and 1 you control: destroy theirs, then give them control
// of yours.
#include "card_script.h"

namespace c25774450 {

constexpr Passcode id = 25774450;

// Counts the zones of c's own controller as they would be once c is gone, since its destruction
// comes before the transfer. A full field still passes: five monsters minus c leave 1 zone free.
static bool makes_room(Card c) {
  Player receiver = c.GetControler();
  return Duel::GetMZoneCount(receiver, c, {.user = receiver, .reason = LOCATION_REASON_CONTROL}) >
         0;
}

static bool target(const Call& call) {
  // Two targets with different requirements are chosen, so no single card is accepted as a
  // replacement target.
  if (call.chkc) return false;
  Query theirs = Opposing(call.tp, LOCATION_MZONE).Where(makes_room);
  Query yours = Own(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToChangeControler);
  if (call.IsProbe()) return Duel::IsExistingTarget(theirs) && Duel::IsExistingTarget(yours);
  Group victim = step::Target(call.tp, HINTMSG_DESTROY, theirs);
  Group gift = step::Target(call.tp, HINTMSG_CONTROL, yours);
  // These records also tell the two targets apart at resolution: declared() looks each one up by
  // its category.
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(victim));
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(gift));
  return true;
}

// The target that was declared under the category, if it is still related.
static Card declared(const Call& call, Category category) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(0, category);
  Card tc = info ? info->cards.GetFirst() : Card();
  return tc && tc.IsRelateToEffect(call.e) ? tc : Card();
}

static void activate(const Call& call) {
  if (Duel::Destroy(declared(call, CATEGORY_DESTROY), REASON_EFFECT) == 0) return;
  // Looked up only after the destruction, so a gift that left the field along with the victim is
  // no longer related and nothing changes hands.
  Card gift = declared(call, CATEGORY_CONTROL);
  if (!gift) return;
  Duel::BreakEffect();
  Duel::GetControl(gift, call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25774450
