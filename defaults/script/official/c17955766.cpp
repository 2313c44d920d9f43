// Once per turn: you can discard 1 card; look at your opponent's hand and choose 1 monster in it.
// If a face-up monster you control has ATK equal to or higher than that monster's, destroy it and
// inflict 500 damage to your opponent; otherwise you take 500 damage.
#include "card_script.h"

namespace c17955766 {

constexpr Passcode id = 17955766;

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::ConfirmCards(call.tp, hand);
  Card chosen = step::SelectOne(call.tp, HINTMSG_OPPO, hand.Filter(&Card::IsMonster));
  if (chosen) {
    int attack = chosen.GetAttack();
    bool stronger = attack >= 0 && Duel::IsExistingMatchingCard(
                                       Own(call.tp, LOCATION_MZONE).Where([attack](Card c) {
                                         return c.IsFaceup() && c.IsAttackAbove(attack);
                                       }));
    if (stronger) {
      if (Duel::Destroy(chosen, REASON_EFFECT) > 0)
        Duel::Damage(call.Opponent(), 500, REASON_EFFECT);
    } else {
      Duel::Damage(call.tp, 500, REASON_EFFECT);
    }
  }
  Duel::ShuffleHand(call.Opponent());
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCost(Cost::Discard())
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17955766
