// FLIP: If this card was flipped face-up because it was attacked, draw 1 card. If this card is sent
// from the field to the Graveyard: discard 1 card.
#include "card_script.h"

namespace c11159464 {

constexpr Passcode id = 11159464;

// Still the monster attacked: one that left and came back is a new card, though the battle's
// records still name it.
static bool attacked(Card c) {
  return Duel::IsPhase(PHASE_DAMAGE) && step::BattlingDefender() == c;
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  if (attacked(call.Handler())) {
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  }
  return true;
}

static void drop(const Call& call) {
  if (attacked(call.Handler())) Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static bool hdcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void hdop(const Call& call) { Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT); }

static void initial_effect(Card c) {
  FlipEffect(c).SetCategory(CATEGORY_DRAW).SetTarget(drtg).SetOperation(drop).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(hdcon)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11159464
