// Discard 1 card: until the End Phase, the Levels of the monsters in your hand, and of those you
// add to it this turn, are lowered by 2, also after they are Normal Summoned from it.
#include "card_script.h"

namespace c504700039 {

constexpr Passcode id = 504700039;
constexpr EventCode kCleared = static_cast<EventCode>(id);
constexpr ResetFlags kReset =
    RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD) | RESET_PHASE | PHASE_END;

static void clear(const Call& call) {
  Duel::RaiseEvent({.code = kCleared,
                    .eg = call.Handler(),
                    .ep = PLAYER_0,
                    .ev = 0,
                    .re = call.e,
                    .r = REASON_NONE,
                    .rp = PLAYER_0});
}

static void end_reduction(const Call& call) {
  call.e.GetLabelObject<Effect>().Reset();
  call.e.Reset();
}

// The card's Level is lowered by 2 until the clearing effect raises its event.
static void lower(Card source, Card card, Effect clearing) {
  Effect level = Effect::CreateEffect(source)
                     .SetType(EFFECT_TYPE_SINGLE)
                     .SetCode(EFFECT_UPDATE_LEVEL)
                     .SetValue(-2)
                     .SetReset(kReset);
  if (!card.RegisterEffect(level)) return;
  card.RegisterEffect(
      Effect::CreateEffect(source)
          .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_CONTINUOUS)
          .SetCode(kCleared)
          .SetRange(static_cast<Location>(0xff))
          .SetReset(kReset)
          .SetLabelObject(level)
          .SetCondition([clearing](const Call& call) { return call.re == clearing; })
          .SetOperation(end_reduction),
      true);
}

static bool has_level(Card c) { return c.IsLevelAbove(1); }

static void lower_added(const Call& call) {
  Effect clearing = call.e.GetLabelObject<Effect>();
  for (Card card : call.eg) {
    if (has_level(card) && card.IsControler(call.tp)) lower(call.Handler(), card, clearing);
  }
}

static void activate(const Call& call) {
  Card c = call.Handler();
  Effect clearing = DuelWatcher(c, EVENT_PHASE + PHASE_END)
                        .SetCountLimit(1)
                        .SetReset(RESET_PHASE | PHASE_END)
                        .SetOperation(clear)
                        .RegisterFor(call.tp);
  for (Card card : Duel::GetFieldGroup(call.tp, LOCATION_HAND)) {
    if (has_level(card)) lower(c, card, clearing);
  }
  DuelWatcher(c, EVENT_TO_HAND)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetLabelObject(clearing)
      .SetOperation(lower_added)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCost(Cost::DiscardOther()).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700039
