// Target 1 face-up opponent's monster; switch control of it and this card. If this Synchro Summoned
// card is sent from the Monster Zone to the Graveyard: target 1 face-up monster on each field;
// switch control of them. Each once per turn by name.
#include "card_script.h"

namespace c12172567 {

// Registers two control swaps: an ignition effect that trades this card for an opposing monster,
// and a trigger on going to the Graveyard that trades one monster from each field. Both target
// through the same filter, so a monster qualifies only if its controller has room for the
// replacement. Targets are chosen at activation and looked up again at resolution, where a swap
// needs both cards still present.
constexpr Passcode id = 12172567;

// The zone count treats c as already gone, so a full field passes when c's departure frees a
// usable zone.
static bool can_swap(Card c, Player tp) {
  return c.IsAbleToChangeControler() &&
         Duel::GetMZoneCount(c.GetControler(), c, {.user = tp, .reason = LOCATION_REASON_CONTROL}) >
             0;
}

static Filter swappable(Player tp) {
  return [tp](Card c) { return c.IsFaceup() && can_swap(c, tp); };
}

static bool selftg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(swappable(call.tp));
  if (call.chkc) return monsters.Matches(call.chkc);
  // This card is checked separately because it is swapped but never targeted.
  if (call.IsProbe()) return can_swap(call.Handler(), call.tp) && Duel::IsExistingTarget(monsters);
  Group chosen = step::Target(call.tp, HINTMSG_CONTROL, monsters);
  return step::Declare(call, CATEGORY_CONTROL, TheCards(chosen + call.Handler(), call.tp));
}

static void selfop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && step::RelatedSelf(call)) Duel::SwapControl(call.Handler(), tc);
}

static bool paircon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_MZONE) && call.Handler().IsSynchroSummoned();
}

static bool pairtg(const Call& call) {
  // Targets are valid only as a pair, so no single replacement card is accepted.
  if (call.chkc) return false;
  Group monsters = Duel::GetTargetGroup(Both(LOCATION_MZONE).Where(swappable(call.tp)));
  // Requiring different controllers makes two picks mean one per field.
  Pick one_of_each = {
      .min = 2, .check = aux::dpcheck(&Card::GetControler), .hint = HINTMSG_CONTROL};
  if (call.IsProbe()) return aux::CanSelectGroup(monsters, one_of_each);
  Group pair = aux::SelectUnselectGroup(call.tp, monsters, one_of_each);
  Duel::SetTargetCard(pair);
  return step::Declare(call, CATEGORY_CONTROL, TheCards(pair, call.tp));
}

static void pairop(const Call& call) {
  Group pair = Duel::GetTargetCards(call.e);
  // If one target is gone, the group holds 1 card and nothing moves.
  if (pair.size() == 2) Duel::SwapControl(pair[0], pair[1]);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(selftg)
      .SetOperation(selfop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(paircon)
      .SetTarget(pairtg)
      .SetOperation(pairop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12172567
