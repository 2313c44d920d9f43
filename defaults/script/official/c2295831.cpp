// When you draw this card for your normal draw while you control no cards and the opponent controls
// 3 or more monsters, you can reveal it. In that turn's Main Phase 1 you can then activate it: add
// any card from the Deck to the hand.
#include "card_script.h"

namespace c2295831 {

constexpr Passcode id = 2295831;
constexpr StringId kRevealedText = aux::SystemString(66);

static bool drcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD) == 0 &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) >= 3 &&
         Duel::IsPhase(PHASE_DRAW) && call.Handler().IsReason(REASON_RULE);
}

static void drop(const Call& call) {
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  Card c = call.Handler();
  step::Give(c, c, EFFECT_PUBLIC, {}, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_MAIN1);
  c.RegisterFlagEffect(id, RESET_PHASE | PHASE_MAIN1,
                       {.property = EFFECT_FLAG_CLIENT_HINT, .description = kRevealedText});
}

static bool thcon(const Call&) { return Duel::IsPhase(PHASE_MAIN1); }
static bool thcost(const Call& call) { return !call.IsProbe() || call.Handler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  Watcher(c, EVENT_DRAW).SetCondition(drcon).SetOperation(drop).Register();

  Activation(c)
      .Does(action::Search(Yours(LOCATION_DECK)))
      .SetCondition(thcon)
      .SetCost(thcost)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2295831
