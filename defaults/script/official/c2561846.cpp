// Target 1 face-up monster your opponent controls: place 1 A-Counter on it.
#include "card_script.h"

namespace c2561846 {

constexpr Passcode id = 2561846;

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group chosen = step::Target(call.tp, HINTMSG_FACEUP, monsters);
  // The player field carries the kind of counter.
  Duel::SetOperationInfo(CATEGORY_COUNTER,
                         {.cards = chosen, .count = 1, .player = Player(COUNTER_A), .param = 1});
  return true;
}

static void activate(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) tc.AddCounter(COUNTER_A, 1);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_A}};
}

}  // namespace c2561846
