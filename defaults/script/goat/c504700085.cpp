// Target 1 face-up listed dragon you control: inflict damage to your opponent equal to its original
// ATK. Monsters with the dragon's name cannot declare an attack for the rest of this turn. You
// cannot activate this card if a monster of yours with that name declared an attack this turn.
#include "families/goat_removal.h"

namespace c504700085 {

constexpr Passcode id = 504700085;

static bool red_eyes(Card c) { return c.IsFaceup() && c.IsCode(CARD_REDEYES_B_DRAGON); }

static bool cost(const Call& call) { return goat_removal::NoAttackYet(call, id); }

static bool target(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(red_eyes);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card monster = step::Target(call.tp, HINTMSG_FACEUP, monsters).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), monster.GetBaseAttack()));
  return true;
}

static void activate(const Call& call) {
  if (Card monster = step::FaceupTarget(call)) {
    Duel::Damage(call.Opponent(), monster.GetBaseAttack(), REASON_EFFECT);
  }
  goat_removal::ForbidAttacksOf(call, CARD_REDEYES_B_DRAGON);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  goat_removal::CountAttacksOf(id, CARD_REDEYES_B_DRAGON);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_REDEYES_B_DRAGON}};
}

}  // namespace c504700085
