// Neither player can Special Summon monsters. When a monster is Normal Summoned: destroy this card.
#include "card_script.h"

namespace c22386234 {

constexpr Passcode id = 22386234;

static bool destg(const Call& call) {
  if (call.IsProbe()) return call.eg.GetFirst() != call.Handler();
  return step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
}

static void desop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::Destroy(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::Both).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22386234
