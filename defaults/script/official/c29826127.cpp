// Target 2 "Dark World" monsters in your Graveyard; add them to your hand.
#include "families/dark_world.h"

namespace c29826127 {

// Two monsters are targeted in the Graveyard on activation and added to the hand on resolution,
// with returnable deciding which ones qualify.
constexpr Passcode id = 29826127;

static Query returnable(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_DARK_WORLD) && c.IsMonster() && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, returnable(call.tp), 2);
}

static void activate(const Call& call) {
  // Drops targets that lost their relation to this effect before resolution. If 1 of the 2 has
  // left the Graveyard, the other is still added.
  Group targets =
      Duel::GetChainInfo().target_cards.Filter([&](Card c) { return c.IsRelateToEffect(call.e); });
  if (targets.empty()) return;
  step::AddToHand(call.tp, targets);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARK_WORLD}};
}

}  // namespace c29826127
