// Spirit. Cannot be Special Summoned. In a turn in which it was Normal Summoned or flipped face-up,
// you can Normal Summon 1 Spirit monster in addition to your Normal Summon (only once per turn).
// When sent to the Graveyard, if you control a Spirit monster: draw 1 card.
#include "card_script.h"

namespace c24701235 {

constexpr Passcode id = 24701235;

static bool is_spirit(Card c) { return c.IsType(TYPE_SPIRIT); }

static void grant_summon(const Call& call) {
  if (Duel::HasFlagEffect(call.tp, id)) return;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 1))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(is_spirit))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
}

static bool controls_spirit(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_spirit)));
}

static bool drtg(const Call& call) {
  return call.IsProbe() ? controls_spirit(call.tp) : step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call& call) {
  if (controls_spirit(call.tp)) step::DrawTargetPlayer();
}

static void initial_effect(Card c) {
  Spirit::AddProcedure(c, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
  c.AddCannotBeSpecialSummoned();

  Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation(grant_summon).Register();
  Watcher(c, EVENT_FLIP).SetOperation(grant_summon).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_SPIRIT}};
}

}  // namespace c24701235
