// 1 Watt Tuner + 1 or more non-Tuner Thunder monsters. This card can attack directly. If this card
// inflicts battle damage to your opponent by a direct attack: put 1 random card from their hand on
// top of the Deck.
#include "families/watt.h"

namespace c2772236 {

constexpr Passcode id = 2772236;

static bool tdcon(const Call& call) { return watt::DirectHit(call); }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void tdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.ep, LOCATION_HAND);
  if (hand.empty()) return;
  Group chosen = hand.RandomSelect(call.Opponent());
  Duel::SendtoDeck(chosen, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  watt::AddSynchroProcedure(c);

  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WATT}}; }

}  // namespace c2772236
