// Once per turn: roll 3 dice. This card gains 100 times their total in ATK and DEF until the end of
// the next turn. With a pair of 1s or 2s it cannot be destroyed for as long; with 3s or 4s you draw
// 2 cards; with 5s or 6s it can attack directly this turn. Three of a kind gives all three.
#include "card_script.h"

namespace c15744417 {

constexpr Passcode id = 15744417;
constexpr StringId kIndestructibleText = aux::SystemString(3008);
constexpr StringId kDirectAttackText = aux::SystemString(3205);

static bool target(const Call& call) {
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_DICE, Amount(call.tp, 3));
  return true;
}

static void operation(const Call& call) {
  std::vector<int> dice = Duel::TossDice(call.tp, 3);
  auto shown = [&dice](int face) {
    return (dice[0] == face) + (dice[1] == face) + (dice[2] == face);
  };
  auto earns = [&](int face, int other_face) {
    return shown(face) >= 2 || shown(other_face) >= 2 || shown(dice[0]) == 3;
  };

  // Whether this card is still on the field is not asked: one that left and came back gains all the
  // same, one that is off the field is out of reach. Turned face-down before it resolves, it would
  // keep what it gains once flipped: it gains none of it, and only the draw is left.
  Card c = call.Handler();
  bool gains = c.IsLocation(LOCATION_MZONE) && c.IsFaceup();
  if (gains) {
    for (EffectCode code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
      SingleEffect(c, code)
          .SetValue(100 * (dice[0] + dice[1] + dice[2]))
          .SetReset(RESETS_STANDARD_DISABLE_PHASE_END, 2)
          .Register();
    }
  }
  if (gains && earns(1, 2)) {
    for (EffectCode code : {EFFECT_INDESTRUCTABLE_BATTLE, EFFECT_INDESTRUCTABLE_EFFECT}) {
      SingleEffect(c, code)
          .SetDescription(kIndestructibleText)
          .SetProperty(EFFECT_FLAG_CLIENT_HINT)
          .SetValue(1)
          .SetReset(RESETS_STANDARD_PHASE_END, 2)
          .Register();
    }
  }
  if (earns(3, 4)) Duel::Draw(call.tp, 2, REASON_EFFECT);
  if (gains && earns(5, 6)) {
    SingleEffect(c, EFFECT_DIRECT_ATTACK)
        .SetDescription(kDirectAttackText)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESETS_STANDARD_PHASE_END)
        .Register();
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DICE | CATEGORY_ATKCHANGE | CATEGORY_DRAW)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .roll_dice = true}; }

}  // namespace c15744417
