// If this card is Tribute Summoned: discard 1 random card from your opponent's hand, and if it was
// a monster, inflict damage to your opponent equal to its Level x 100.
#include "card_script.h"

namespace c26205777 {

constexpr Passcode id = 26205777;

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_HANDES, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND, LOCATION_NONE);
  if (hand.empty()) return;
  Group discarded = hand.RandomSelect(call.Opponent());
  Duel::SendtoGrave(discarded, REASON_EFFECT | REASON_DISCARD);
  Card card = discarded.GetFirst();
  if (card.IsMonsterCard()) {
    Duel::Damage(call.Opponent(), card.GetLevel() * 100, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES | CATEGORY_DAMAGE)
      .SetCondition([](const Call& call) { return call.Handler().IsTributeSummoned(); })
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26205777
