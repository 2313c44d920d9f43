// The Witchcrafter monsters' costs, and the effect that pays in their place.
#include "card_script.h"

namespace Witchcrafter {
namespace {

// By the time of the payment the monster may have been Tributed, so the link is asked instead.
bool IsCostOfOwnMonster(Effect, const Call& cost) {
  if (cost.IsProbe()) {
    Card c = cost.Handler();
    return c.IsSetCard(SET_WITCHCRAFTER) && c.IsControler(cost.tp) && c.IsLocation(LOCATION_MZONE);
  }
  return Chain::IsTriggeringSetcode(0, SET_WITCHCRAFTER) && Chain::IsTriggeringPlayer(0, cost.tp) &&
         Chain::IsTriggeringLocation(0, LOCATION_MZONE);
}

}  // namespace

bool DiscardCost(const Call& call) {
  static const Callback cost = Cost::Replaceable(Cost::Discard(&Card::IsSpell));
  return static_cast<bool>(cost(call));
}

bool TributeAndDiscardCost(const Call& call) {
  static const Callback cost = Cost::AND({Cost::SelfTribute, DiscardCost});
  return static_cast<bool>(cost(call));
}

Effect CreateCostReplaceEffect(Card c) {
  return PlayerEffect(c, EFFECT_COST_REPLACE, Side::You).SetValue(IsCostOfOwnMonster);
}

}  // namespace Witchcrafter
