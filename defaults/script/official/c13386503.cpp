// When this card destroys an opponent's monster by battle and sends it to the Graveyard: you can
// Special Summon that monster to your field in Defense Position.
#include "card_script.h"

namespace c13386503 {

constexpr Passcode id = 13386503;

// Nothing comes once this card has left the field or lies face-down.
static void operation(const Call& call) {
  if (!step::FaceupSelf(call)) return;
  if (Card victim = step::RelatedTarget(call)) {
    Duel::SpecialSummon(victim, call.tp, {.position = POS_FACEUP_DEFENSE});
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(
          [](const Call& call) { return aux::bdogcon(call) && step::KeepBattleTarget(call); })
      .Does(action::SummonBattleTarget(POS_FACEUP_DEFENSE))
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13386503
