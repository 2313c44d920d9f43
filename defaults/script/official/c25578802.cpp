// In each End Phase, the turn player can Special Summon 1 Level 4 Normal Monster from their hand.
#include "card_script.h"

namespace c25578802 {

// An End Phase trigger lets the turn player, whoever controls this card, summon from their own
// hand. Condition, target and operation work from the activating player, so the hand searched and
// the room checked are that player's.
constexpr Passcode id = 25578802;

static Query candidates(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsType(TYPE_NORMAL) && c.GetLevel() == 4;
  });
}

// The trigger is open to both sides, so this test alone keeps out the player whose turn it is not.
static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(candidates(call.tp).Where(step::Summonable(call)));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
}

static void operation(const Call& call) { step::SummonOne(call, candidates(call.tp)); }

static void initial_effect(Card c) {
  // This bare activation puts the card on the field, where the trigger below can work.
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_BOTH_SIDE)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25578802
