// When this card is activated: you can add 1 S-Force monster from your Deck to your hand. You can
// activate only 1 card of this name per turn. Once per turn by name, when an S-Force monster you
// control is attacked by a monster in its column: that monster cannot be destroyed by that battle.
#include "families/s_force.h"

namespace c23377425 {

constexpr Passcode id = 23377425;

static Query searched(Player tp) { return Own(tp, LOCATION_DECK).Where(s_force::IsMonster); }

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Query monsters = searched(call.tp).Where(&Card::IsAbleToHand);
  step::OfferToHand(call.tp, aux::Stringid(id, 0), monsters);
}

static bool shieldcon(const Call& call) {
  Card defender = Duel::GetAttackTarget();
  return defender && defender.IsLocation(LOCATION_MZONE) && defender.IsControler(call.tp) &&
         s_force::Is(defender) && Duel::GetAttacker().GetColumnGroup().IsContains(defender);
}

static void shieldop(const Call& call) {
  Card defender = Duel::GetAttackTarget();
  if (!defender || !defender.IsRelateToBattle() || !defender.IsControler(call.tp)) return;
  step::Give(call.Handler(), defender, EFFECT_INDESTRUCTABLE_BATTLE, 1,
             RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_FZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(shieldcon)
      .SetOperation(shieldop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_S_FORCE}};
}

}  // namespace c23377425
