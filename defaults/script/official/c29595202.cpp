// You can only control 1 card of this name face-up. Each time a Quick-Play Spell Card is activated
// and resolves: banish the top card of your opponent's Deck.
#include "card_script.h"

namespace c29595202 {

constexpr Passcode id = 29595202;

static bool rmcon(const Call& call) {
  return call.re.IsSpellEffect() && call.re.GetHandler().IsType(TYPE_QUICKPLAY) &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_DECK));
  return true;
}

static void rmop(const Call& call) {
  Group top = Duel::GetDecktopGroup(call.Opponent(), 1);
  if (top.empty()) return;
  Duel::DisableShuffleCheck();
  Duel::Remove(top, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  Activation(c).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_CHAIN_SOLVED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29595202
