// This card can attack directly. When it inflicts battle damage to your opponent by a direct
// attack: it gains 1000 ATK.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c24137081 {

constexpr Passcode id = 24137081;

static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, RESET_EVENT | RESETS_STANDARD_DISABLE,
               EFFECT_FLAG_COPY_INHERIT);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();

  battle_damage_dealers::DamageTrigger(c, /*forced=*/true, id)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(battle_damage_dealers::OpponentTookDirectly)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24137081
