// FLIP: This card gains 500 ATK and DEF. If this card is destroyed by battle: the monster that
// destroyed it loses 500 ATK and DEF.
#include "families/goat_battle_watchers.h"

namespace c504700136 {

constexpr Passcode id = 504700136;
constexpr ResetFlags kReset = RESET_EVENT | RESETS_STANDARD;

static void Change(Card source, Card monster, int amount) {
  step::Give(source, monster, EFFECT_UPDATE_ATTACK, amount, kReset, EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(source, monster, EFFECT_UPDATE_DEFENSE, amount, kReset, EFFECT_FLAG_CANNOT_DISABLE);
}

// The gain is given with no further test, face-up or not; only a card that has left the field is
// out of its reach.
static void flipop(const Call& call) {
  Card c = call.Handler();
  if (c.IsLocation(LOCATION_MZONE)) Change(c, c, 500);
}

static bool weakcon(const Call& call) { return call.Handler().IsBattleDestroyed(); }

static void weakop(const Call& call) {
  // Gone from the battle since (to the hand, or back on the field a new card), this card is one
  // that the battle destroyed not, though the battle's records still name it.
  if (!call.Handler().IsRelateToBattle()) return;
  Card other = goat_battle_watchers::OtherFighter(call.Handler());
  // One turned face-down meanwhile would keep the loss once flipped: it loses nothing.
  if (other && other.IsRelateToBattle() && other.IsFaceup()) Change(call.Handler(), other, -500);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetOperation(flipop)
      .Register();
  ForcedTrigger(c, EVENT_BATTLED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCondition(weakcon)
      .SetOperation(weakop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700136
