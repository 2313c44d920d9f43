// When your opponent activates a card or effect that would destroy Trap Cards you control: destroy
// this card instead.
#include "card_script.h"

namespace c3027001 {

constexpr Passcode id = 3027001;

static Group declared_destruction(int link) {
  std::optional<OperationInfo> info = Duel::GetOperationInfo(link, CATEGORY_DESTROY);
  if (!info || info->cards.size() != info->count) return {};
  return info->cards.Clone();
}

static Filter own_trap(const Call& call) {
  return [tp = call.tp, c = call.Handler()](Card trap) {
    return trap.IsTrap() && trap.IsControler(tp) && trap != c;
  };
}

static bool condition(const Call& call) {
  return call.rp != call.tp && declared_destruction(call.ev).IsExists(own_trap(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Group doomed = declared_destruction(call.ev);
  Player tp = call.tp;
  Duel::ConfirmCards(call.Opponent(),
                     doomed.Filter([tp](Card c) { return c.IsFacedown() && c.IsControler(tp); }));
  for (Card trap : doomed.Filter(own_trap(call))) {
    trap.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_CHAIN);
  }
  return true;
}

static bool flagged(Card c) { return c.HasFlagEffect(id); }

static bool reptg(const Call& call) {
  if (call.IsProbe())
    return call.re == call.e.GetLabelObject<Effect>() && call.eg.IsExists(flagged);
  return true;
}

static bool repval(Effect, Card c) { return flagged(c); }

static void repop(const Call& call) {
  Duel::Destroy(call.Handler(), REASON_EFFECT | REASON_REPLACE);
}

// The replacement lasts while the card stays face-up: one turned face-down meanwhile takes no
// one's place, nor one that left the field and came back, a new card that was never activated.
static void activate(const Call& call) {
  if (!call.Handler().IsFaceup() || !call.Handler().IsRelateToEffect(call.e)) return;
  Watcher(call.Handler(), LOCATION_SZONE, EFFECT_DESTROY_REPLACE)
      .SetLabelObject(call.re)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c3027001
