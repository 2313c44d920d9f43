// 3 Level 4 monsters. During the Battle Phase, when your opponent activates a monster effect
// (Quick Effect): you can detach 1 material from this card; negate the activation, and if you do,
// inflict 800 damage to your opponent. Once per turn: you can send the top card of your opponent's
// Deck to the Graveyard.
#include "families/number.h"

namespace c2061963 {

constexpr Passcode id = 2061963;

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         Duel::IsBattlePhase() && call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, {.cards = call.eg, .count = 1});
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 800));
  return true;
}

static void negop(const Call& call) {
  if (Duel::NegateActivation(call.ev)) Duel::Damage(call.Opponent(), 800, REASON_EFFECT);
}

static bool milltg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.Opponent(), 1);
  return step::AimAtPlayer(CATEGORY_DECKDES, call.Opponent(), 1);
}

static void millop(const Call&) {
  LinkInfo info = Duel::GetChainInfo();
  Duel::DiscardDeck(info.target_player, info.target_param, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 3});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetTarget(milltg)
      .SetOperation(millop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 104}; }

}  // namespace c2061963
