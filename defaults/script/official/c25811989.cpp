// Cannot be Special Summoned except from your hand or Graveyard by banishing 2 other Infernoid
// monsters from your hand or Graveyard, while the Levels and Ranks of the face-up Effect monsters
// you control total 8 or less. If this card inflicts battle damage to your opponent by attacking a
// monster: you can send 1 random card from their hand to the Graveyard. Once per turn (Quick
// Effect): you can Tribute 1 monster, then target 1 card in your opponent's Graveyard; banish it.
#include "families/infernoid.h"

namespace c25811989 {

constexpr Passcode id = 25811989;

static bool hdcon(const Call& call) {
  return call.ep == call.Opponent() && Duel::GetAttacker() == call.Handler() &&
         Duel::GetAttackTarget();
}

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 1, .player = call.Opponent()});
  return true;
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.tp), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Infernoid::RegisterSummonProcedure(c, 2);

  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(hdcon)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();

  infernoid::AddBanishFromGraveyard(c, id);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_INFERNOID}};
}

}  // namespace c25811989
