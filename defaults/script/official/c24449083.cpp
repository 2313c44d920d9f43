// Once per turn by name, while you control a face-up Level 1 Fairy monster: Special Summon 1 Fairy
// monster from your hand.
#include "card_script.h"

namespace c24449083 {

constexpr Passcode id = 24449083;

static Query fairies(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsRace(RACE_FAIRY); });
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsLevel(1) && c.IsRace(RACE_FAIRY);
  }));
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call) || !spcon(call)) return;
  step::SummonOne(call, fairies(call));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::Summon(fairies, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24449083
