// If this card is Normal or Special Summoned: you can send 1 RB card from your Deck to the
// Graveyard, except one of this card's name. During your opponent's Main Phase, while this card is
// linked with a face-up RB Link monster: you can pay 1400 LP, then target 1 monster your opponent
// controls; destroy this card, and if you do, take control of that monster, but destroy it during
// the End Phase. You can use each effect of this card's name only once per turn.
#include "families/rb.h"

namespace c17188206 {

constexpr Passcode id = 17188206;

static Query milled(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return rb::Is(c) && !c.IsCode(id); });
}

static bool ctlcon(const Call& call) {
  Card c = call.Handler();
  return Duel::IsMainPhase(call.Opponent()) &&
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Except(c).Where([c](Card m) {
           return m.IsFaceup() && rb::Is(m) && m.IsLinkMonster() &&
                  (c.GetLinkedGroup().IsContains(m) || m.GetLinkedGroup().IsContains(c));
         }));
}

static bool ctltg(const Call& call) {
  Query taken = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToChangeControler);
  Card c = call.Handler();
  if (call.IsProbe() && !call.chkc &&
      Duel::GetMZoneCount(call.tp, c, {.user = call.tp, .reason = LOCATION_REASON_CONTROL}) <= 0) {
    return false;
  }
  if (call.IsProbe()) return step::CanTarget(call, taken);
  Group target = step::Target(call.tp, HINTMSG_CONTROL, taken);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(c, call.tp));
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(target, call.tp));
  return true;
}

static void destroy_taken(const Group& cards, const Call&) { Duel::Destroy(cards, REASON_EFFECT); }

static void ctlop(const Call& call) {
  if (step::DestroySelf(call) == 0) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e) || !tc.IsControler(call.Opponent())) return;
  if (Duel::GetControl(tc, call.tp) == 0) return;
  aux::DelayedOperation(
      tc, call,
      {.phase = PHASE_END, .flag = id, .operation = destroy_taken, .hint = aux::Stringid(id, 2)});
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::SendToGrave(milled))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, {id, 1})
      .SetCondition(ctlcon)
      .SetCost(Cost::PayLP(1400))
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_RB}};
}

}  // namespace c17188206
