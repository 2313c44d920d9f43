// Your Spirit Message cards may be handled as this card allows. Each time your opponent declares an
// attack: toss a coin; on heads, negate the attack, and if you do, inflict damage to your opponent
// equal to half the attacking monster's ATK.
#include "card_script.h"

namespace c16625614 {

constexpr Passcode id = 16625614;

static bool cointg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 1));
  return true;
}

static void coinop(const Call& call) {
  if (Duel::TossCoin(call.tp, 1).at(0) != COIN_HEADS) return;
  Card attacker = Duel::GetAttacker();
  if (!Duel::NegateAttack() || !attacker) return;
  Duel::Damage(call.Opponent(), Half(attacker.GetAttack()), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  PlayerEffect(c, LOCATION_FZONE, CARD_DARK_SANCTUARY, Side::You).Register();

  ForcedTrigger(c, LOCATION_FZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COIN)
      .SetCondition(aux::OpponentAttacks)
      .SetTarget(cointg)
      .SetOperation(coinop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DESTINY_BOARD},
          .toss_coin = true};
}

}  // namespace c16625614
