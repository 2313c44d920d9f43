// Activate only during Main Phase 1. You cannot conduct your Battle Phase the turn you activate
// this card. Target 1 Scrap monster in your Graveyard; Special Summon it, but its effects are
// negated. When this card leaves the field, destroy that monster. When that monster leaves the
// field, destroy this card.
#include "card_script.h"

namespace c22539270 {

constexpr Passcode id = 22539270;

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsPhase(PHASE_MAIN1);
  step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
  return true;
}

static bool target(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE).Where([](Card c) { return c.IsSetCard(SET_SCRAP); });
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetToSummon(call, revived);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  if (!c.IsRelateToEffect(call.e) || !tc || !tc.IsRelateToEffect(call.e)) return;
  if (Duel::SpecialSummon(tc, call.tp) == 0) return;
  c.SetCardTarget(tc);
  step::NegateMonster(c, tc);
}

static void desop(const Call& call) {
  Card tc = call.Handler().GetFirstCardTarget();
  if (tc && tc.IsLocation(LOCATION_MZONE)) Duel::Destroy(tc, REASON_EFFECT);
}

static bool selfdescon(const Call& call) {
  Card tc = call.Handler().GetFirstCardTarget();
  return tc && call.eg.IsContains(tc);
}

static void selfdesop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Watcher(c, EVENT_LEAVE_FIELD).SetOperation(desop).Register();

  Watcher(c, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetCondition(selfdescon)
      .SetOperation(selfdesop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SCRAP}}; }

}  // namespace c22539270
