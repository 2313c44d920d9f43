// Send 1 card of that name from your hand to the Graveyard: Special Summon this card from your
// hand.
#include "card_script.h"

namespace c21051977 {

constexpr Passcode id = 21051977;
constexpr Passcode kNamed = 67445676;

static bool is_named(Card c) { return c.IsCode(kNamed); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(is_named));
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card named =
      step::SelectOne(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_HAND).Where(is_named));
  if (!named) return;
  Duel::SendtoGrave(named, REASON_EFFECT);
  step::SummonSelf(call);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c21051977
