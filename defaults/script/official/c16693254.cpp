// Once per turn: shuffle your Deck, then place a Gishki monster from it on top and reveal it.
#include "card_script.h"

namespace c16693254 {

constexpr Passcode id = 16693254;

static Query gishki_monsters(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_GISHKI) && c.IsMonster();
  });
}

static bool target(const Call& call) {
  return Duel::IsExistingMatchingCard(gishki_monsters(call.tp));
}

static void operation(const Call& call) {
  step::PlaceOnTop(call.tp, aux::Stringid(id, 1), gishki_monsters(call.tp));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GISHKI}};
}

}  // namespace c16693254
