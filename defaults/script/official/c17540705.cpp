// Pendulum Effect: in a turn you activated this card, while it stays in your Pendulum Zone: you can
// target 1 Performapal monster in your Graveyard; add it to your hand. You can use this effect only
// once per turn.
// Monster Effect: in a turn this card was Pendulum Summoned, while it stays on the field: you can
// send 1 Performapal monster from your hand to the Graveyard; draw 1 card. You can use this effect
// only once per turn.
#include "families/performapal.h"

namespace c17540705 {

constexpr Passcode id = 17540705;

static bool activated(const Call& call) { return call.Handler().HasFlagEffect(id); }
static bool pendulum_summoned(const Call& call) { return call.Handler().HasFlagEffect(id + 1); }

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return performapal::IsMonster(c) && c.IsAbleToHand();
  });
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters);
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void record_summon(const Call& call) {
  call.Handler().RegisterFlagEffect(id + 1, RESETS_STANDARD_PHASE_END);
}

static bool drawable(Card c) { return performapal::IsMonster(c) && c.IsAbleToGraveAsCost(); }

static bool drcost(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(drawable));
  Duel::DiscardHand(call.tp, drawable, 1, 1, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c, false);
  Pendulum::AddRecordedActivation(c, id, RESETS_STANDARD_PHASE_END);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(activated)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition([](const Call& call) { return call.Handler().IsPendulumSummoned(); })
      .SetOperation(record_summon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(pendulum_summoned)
      .SetCost(drcost)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL}};
}

}  // namespace c17540705
