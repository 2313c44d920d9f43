// When Normal Summoned: Special Summon the named monster from the hand. When this card inflicts
// battle damage by a direct attack: the opponent discards 1 random card.
#include "card_script.h"

namespace c10209545 {

constexpr Passcode id = 10209545;
constexpr Passcode kRecruit = 47693640;

static bool spfilter(Card c) { return c.IsCode(kRecruit); }

static bool hdcon(const Call& call) {
  return call.ep == call.Opponent() && !Duel::GetAttackTarget();
}

static bool hdtg(const Call& call) {
  return step::Declare(call, CATEGORY_HANDES, Amount(call.Opponent(), 1));
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.Opponent()), REASON_DISCARD | REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(Yours(LOCATION_HAND, spfilter)))
      .Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES)
      .SetCondition(hdcon)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kRecruit}}; }

}  // namespace c10209545
