// If you control either of the two cards that this one names: negate the effects of all face-up
// monsters the opponent controls until the end of the turn. You can activate only one card of this
// name per turn.
#include "card_script.h"

namespace c22634473 {

constexpr Passcode id = 22634473;

static bool is_named(Card c) {
  return c.IsFaceup() && c.IsCode({CARD_BLUEEYES_W_DRAGON, CARD_DARK_MAGICIAN});
}

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(is_named));
}

static Query negatable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsNegatableMonster);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(negatable(call));
  Duel::SetOperationInfo(CATEGORY_DISABLE, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void activate(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(negatable(call))) {
    monster.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BLUEEYES_W_DRAGON, CARD_DARK_MAGICIAN}};
}

}  // namespace c22634473
