// Tribute 1 Ninja monster, then target 1 monster your opponent controls; banish it. While this card
// stays on the field, the Monster Zone that monster left cannot be used. When this card leaves the
// field, other than to the Deck: return that monster to the zone it left.
#include "families/ninja.h"

namespace c13629812 {

constexpr Passcode id = 13629812;

static Query targets(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToRemove);
}

static bool rmcost(const Call& call) {
  Group possible = Duel::GetMatchingGroup(
      targets(call).Where([e = call.e](Card c) { return c.IsCanBeEffectTarget(e); }));
  TributeOptions options = {.filter = ninja::Is, .check = aux::ReleaseCheckTarget(possible)};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, options);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, options), REASON_COST);
  return true;
}

static bool rmtg(const Call& call) {
  if (call.chkc) return targets(call).Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group target = step::Target(call.tp, HINTMSG_REMOVE, targets(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(target));
  return true;
}

static bool has_target(Effect e) { return e.GetHandler().GetCardTargetCount() > 0; }

static Zones locked_zone(Effect e) { return 1u << e.GetLabel(); }

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = Duel::GetFirstTarget();
  if (!c || !tc) return;
  int zone = tc.GetSequence() + (tc.IsControler(call.Opponent()) ? 16 : 0);
  if (!tc.IsRelateToEffect(call.e)) return;
  if (Duel::Remove(tc, POS_NONE, REASON_EFFECT | REASON_TEMPORARY) == 0) return;
  if (!tc.IsLocation(LOCATION_REMOVED)) return;
  c.SetCardTarget(tc);
  FieldEffect(c, LOCATION_SZONE, EFFECT_DISABLE_FIELD)
      .SetLabel(zone)
      .SetCondition(has_target)
      .SetOperation(locked_zone)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static bool retcon(const Call& call) {
  Card c = call.Handler();
  Card tc = c.GetFirstCardTarget();
  if (!tc || !tc.IsLocation(LOCATION_REMOVED) || c.IsLocation(LOCATION_DECK)) return false;
  call.e.SetLabelObject(tc);
  tc.CreateEffectRelation(call.e);
  return true;
}

static void retop(const Call& call) {
  Card tc = call.e.GetLabelObject<Card>();
  if (!tc || !tc.IsRelateToEffect(call.e)) return;
  int n = tc.GetPreviousSequence();
  // A monster that left an Extra Monster Zone is sent to the Graveyard instead.
  if (n > 4) Duel::SendtoGrave(tc, REASON_EFFECT);
  Duel::ReturnToField(tc, tc.GetPreviousPosition(), static_cast<Zones>(1u << n));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCost(rmcost)
      .SetTarget(rmtg)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(retcon)
      .SetOperation(retop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NINJA}}; }

}  // namespace c13629812
