// Trap cards cannot be activated when this card is Normal Summoned.
#include "card_script.h"

namespace c26082229 {

constexpr Passcode id = 26082229;

static bool may_respond(Effect response) {
  return !(response.GetHandler().IsTrap() && response.IsHasType(EFFECT_TYPE_ACTIVATE));
}

static void operation(const Call&) { Duel::SetChainLimitTillChainEnd(may_respond); }

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation(operation).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26082229
