// During each of your Standby Phases, if you control fewer monsters than your opponent and you
// control a face-up Koa'ki Meiru monster: you can destroy as many cards your opponent controls as
// they control monsters more than you.
#include "families/koaki_meiru.h"

namespace c18517177 {

constexpr Passcode id = 18517177;

static int shortfall(Player tp) {
  return Duel::GetFieldGroupCount(tp, LOCATION_NONE, LOCATION_MZONE) -
         Duel::GetFieldGroupCount(tp, LOCATION_MZONE);
}

static bool descon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && shortfall(call.tp) > 0 &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(koaki_meiru::Is)));
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Group cards = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_ONFIELD);
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = cards, .count = shortfall(call.tp), .player = PLAYER_0});
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  int count = shortfall(call.tp);
  if (count <= 0) return;
  Group destroyed =
      step::Select(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_ONFIELD), count, count);
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetHintTiming(TIMING_NONE, TIMING_END_PHASE).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KOAKI_MEIRU}};
}

}  // namespace c18517177
