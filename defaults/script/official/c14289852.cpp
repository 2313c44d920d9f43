// Once per turn, if a monster you control would be destroyed by battle, you can send 1 Rock monster
// from your Deck to the Graveyard instead.
#include "card_script.h"

namespace c14289852 {

constexpr Passcode id = 14289852;

static Query rocks(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsRace(RACE_ROCK) && c.IsAbleToGrave();
  });
}

static bool covers(Effect e, Card c) {
  return c.IsControler(e.GetHandlerPlayer()) && c.IsReason(REASON_BATTLE);
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.eg.IsExists([e = call.e](Card c) { return covers(e, c); }) &&
           Duel::IsExistingMatchingCard(rocks(call.tp));
  }
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96));
}

static void repop(const Call& call) {
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, rocks(call.tp)), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  Watcher(c, LOCATION_FZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1)
      .SetTarget(reptg)
      .SetValue(covers)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14289852
