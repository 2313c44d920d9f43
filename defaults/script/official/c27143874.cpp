// Cannot be destroyed by battle. Each time this card is targeted for an attack, it gains 1000 ATK
// and DEF. After damage calculation, if this card attacked: it loses those gains.
#include "card_script.h"

namespace c27143874 {

constexpr Passcode id = 27143874;

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, RESET_EVENT | RESETS_STANDARD_DISABLE);
  step::Give(c, c, EFFECT_UPDATE_DEFENSE, 1000, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool resetcon(const Call& call) { return Duel::GetAttacker() == call.Handler(); }

// Only on the card that attacked: one that has left the field since and come back is a new card,
// and what it has been given since is not this link's to clear.
static void resetop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) c.ResetEffect(RESET_DISABLE, RESET_EVENT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  ForcedTrigger(c, EVENT_BE_BATTLE_TARGET)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(resetcon)
      .SetOperation(resetop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27143874
