// If a monster you controlled was destroyed and sent to the Graveyard this turn by an opponent's
// effect or by your own Spell effect: you conduct your next Battle Phase twice. This applies only
// once per turn. Once per turn by name, if a monster you control returns to the Deck or face-down
// to the Extra Deck while this card is in the Graveyard: add this card to the hand.
#include "card_script.h"

namespace c27822206 {

constexpr Passcode id = 27822206;
constexpr Passcode kLostMonster = id;
constexpr Passcode kApplied = id + 1;

static void note_losses(const Call& call) {
  for (Card lost : call.eg) {
    if (!lost.IsPreviousLocation(LOCATION_MZONE) || !lost.IsReason(REASON_DESTROY) ||
        !lost.IsReason(REASON_EFFECT))
      continue;
    Player loser = lost.GetPreviousControler();
    if (call.rp == loser.Opponent() || (call.rp == loser && call.re && call.re.IsSpellEffect())) {
      Duel::RegisterFlagEffect(loser, kLostMonster, RESET_PHASE | PHASE_END);
    }
  }
}

static bool condition(const Call& call) {
  return Duel::HasFlagEffect(call.tp, kLostMonster) && !Duel::HasFlagEffect(call.tp, kApplied);
}

static void activate(const Call& call) {
  if (Duel::HasFlagEffect(call.tp, kApplied)) return;
  Duel::RegisterFlagEffect(call.tp, kApplied, RESET_PHASE | PHASE_END);
  Effect twice = PlayerEffect(call.Handler(), EFFECT_BP_TWICE, Side::You)
                     .SetDescription(aux::Stringid(id, 2))
                     .AddProperty(EFFECT_FLAG_CLIENT_HINT)
                     .SetValue(1);
  step::ForNextPhase(twice, RESET_PHASE | PHASE_BATTLE | RESET_SELF_TURN,
                     Duel::IsBattlePhase(call.tp))
      .RegisterFor(call.tp);
}

static bool thcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
           (c.IsLocation(LOCATION_DECK) || c.IsFacedown());
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler(), call.tp));
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_DECK)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::ReturnSelfToHand())
      .SetTarget(thtg)
      .Register();

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_TO_GRAVE).SetOperation(note_losses).RegisterFor(PLAYER_0); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27822206
