// Once per Duel, if this card is in your Graveyard: return 1 face-up card you control to the hand;
// Special Summon this card, and if you do, take 400 damage.
#include "card_script.h"

namespace c14785765 {

constexpr Passcode id = 14785765;
constexpr int kDamage = 400;

// Without a free zone, the returned card has to make one.
static bool cost(const Call& call) {
  int free_zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Query cards = Own(call.tp, free_zones > 0 ? LOCATION_ONFIELD : LOCATION_MZONE)
                    .Where(aux::FaceupFilter(&Card::IsAbleToHandAsCost));
  if (call.IsProbe()) return free_zones >= 0 && Duel::IsExistingMatchingCard(cards);
  Duel::SendtoHand(step::Select(call.tp, HINTMSG_RTOHAND, cards), REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return step::Declare(call, CATEGORY_DAMAGE, Amount(call.tp, kDamage));
}

static void operation(const Call& call) {
  if (step::SummonSelf(call)) Duel::Damage(call.tp, kDamage, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DAMAGE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14785765
