// When your opponent activates a card or a monster effect that would make them, or both players,
// discard: you can send this card from your hand to the Graveyard; negate the activation, and if
// you do, destroy that card.
#include "families/gravekeepers.h"

namespace c26084285 {

constexpr Passcode id = 26084285;

static bool negcon(const Call& call) {
  if (call.ep == call.tp) return false;
  if (!call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && !call.re.IsMonsterEffect()) return false;
  if (!Duel::IsChainNegatable(call.ev)) return false;
  std::optional<OperationInfo> discard = Duel::GetOperationInfo(call.ev, CATEGORY_HANDES);
  return discard && (discard->player == call.rp || discard->player == PLAYER_ALL);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(negcon)
      .SetCost(Cost::SelfToGrave)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26084285
