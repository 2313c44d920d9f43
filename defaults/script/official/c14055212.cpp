// Send 1 monster from your Deck to the Graveyard. For the rest of this turn, you cannot activate
// cards or effects of that name, and that monster cannot activate its effects. You can only
// activate 1 card of this name per turn.
#include "card_script.h"

namespace c14055212 {

constexpr Passcode id = 14055212;

static Query monsters(Player tp) {
  return Own(tp, LOCATION_DECK).Where(&Card::IsMonster).Where(&Card::IsAbleToGrave);
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, monsters(call.tp));
}

static bool locked(Effect e, Effect re) { return re.GetHandler().IsCode(e.GetLabel<Passcode>()); }

static void activate(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, monsters(call.tp));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Card c = call.Handler();
  PlayerEffect(c, EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetLabel(sent.GetCode())
      .SetValue(locked)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  sent.RegisterEffect(SingleEffect(c, EFFECT_CANNOT_TRIGGER)
                          .SetDescription(aux::SystemString(3302))
                          .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                          .SetReset(RESETS_STANDARD_PHASE_END));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14055212
