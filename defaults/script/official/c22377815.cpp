// Gemini. Once summoned a second time: when it destroys an opponent's monster by battle and sends
// it to the Graveyard, the opponent discards 1 random card.
#include "card_script.h"

namespace c22377815 {

constexpr Passcode id = 22377815;

static bool condition(const Call& call) {
  return Gemini::EffectStatusCondition(call.e) && aux::bdogcon(call);
}

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_HANDES, Amount(call.Opponent(), 1));
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.tp, LOCATION_NONE, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.Opponent()), REASON_DISCARD | REASON_EFFECT);
}

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  ForcedTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22377815
