// Gemini. Once summoned a second time: once per turn by name, in your End Phase, you can target 1
// Equip Spell in your Graveyard; add it to the hand.
#include "card_script.h"

namespace c15767889 {

constexpr Passcode id = 15767889;

static bool condition(const Call& call) {
  return call.Handler().IsGeminiStatus() && Duel::IsTurnPlayer(call.tp);
}

static bool filter(Card c) { return c.IsType(TYPE_EQUIP); }

static void operation(const Call& call) { step::AddToHand(call.tp, step::RelatedTarget(call)); }

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .Does(action::ReturnTargetToHand(Yours(LOCATION_GRAVE, filter)))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15767889
