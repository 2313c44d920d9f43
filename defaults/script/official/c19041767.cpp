// Once per turn, this card cannot be destroyed by battle. During your opponent's End Phase: you can
// pay 500 LP; Normal Summon or Set 1 Gemini monster from your hand or Monster Zone.
#include "card_script.h"

namespace c19041767 {

constexpr Passcode id = 19041767;

static bool by_battle(Effect, Effect, Reason r) { return (r & REASON_BATTLE) != 0; }

static bool condition(const Call& call) { return Duel::GetTurnPlayer() == call.Opponent(); }

static Query geminis(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return c.IsType(TYPE_GEMINI) && c.CanSummonOrSet();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(geminis(call));
  return step::Declare(call, CATEGORY_SUMMON, {.count = 1});
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card gemini = step::SelectOne(call.tp, HINTMSG_SUMMON, geminis(call));
  if (gemini) Duel::SummonOrSet(call.tp, gemini);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(by_battle)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON | CATEGORY_SET)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::PayLP(500))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19041767
