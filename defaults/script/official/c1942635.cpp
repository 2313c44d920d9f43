// While you control a Token, your opponent's monsters cannot target face-up Generaider Effect
// Monsters for attacks. When a Generaider Effect Monster is destroyed by battle: your opponent
// draws 1 card. Once per turn by name.
#include "card_script.h"

namespace c1942635 {

constexpr Passcode id = 1942635;

static bool shieldcon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where([](Card c) {
    return c.IsType(TYPE_TOKEN) || c.IsOriginalType(TYPE_TOKEN);
  }));
}

static bool shielded(Effect, Card c) {
  return c.IsFaceup() && c.IsType(TYPE_EFFECT) && c.IsSetCard(SET_GENERAIDER);
}

static bool drcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return c.IsReason(REASON_BATTLE) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
           c.IsPreviousSetCard(SET_GENERAIDER) && c.IsType(TYPE_EFFECT);
  });
}

static bool drtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DRAW, call.Opponent(), 1);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(shieldcon)
      .SetValue(shielded)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GENERAIDER}};
}

}  // namespace c1942635
