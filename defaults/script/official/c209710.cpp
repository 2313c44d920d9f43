// Once per turn by name, if you control 2 other Cyberse monsters and your hand is empty: pay 1000
// Life Points; draw 1 card.
#include "card_script.h"

namespace c209710 {

constexpr Passcode id = 209710;

static bool cfilter(Card c) { return c.IsFaceup() && c.IsRace(RACE_CYBERSE); }

static bool condition(const Call& call) {
  Query others = Own(call.tp, LOCATION_MZONE).Where(cfilter).Except(call.Handler());
  return Duel::IsExistingMatchingCard(others, 2) &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) == 0;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(1000))
      .Does(action::Draw(1))
      .RemoveProperty(EFFECT_FLAG_PLAYER_TARGET)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c209710
