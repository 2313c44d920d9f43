// 1 Rock + 1 Level 4 or lower monster in the opponent's Graveyard. Only CARD_FOSSIL_FUSION can
// summon it from the Extra Deck. It inflicts piercing damage. Once per turn, banish it from the
// Graveyard: add that card from the Deck to the hand.
#include "families/restricted_fusions.h"

namespace c12015000 {

constexpr Passcode id = 12015000;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsLevelBelow(4) && restricted_fusions::InGraveyardOf(c, as.player.Opponent());
}

static bool thfilter(Card c) { return c.IsCode(CARD_FOSSIL_FUSION) && c.IsAbleToHand(); }

// The candidates are all alike, so the player is not asked.
static void thop(const Call& call) {
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_ATOHAND);
  step::AddToHand(call.tp, Duel::GetFirstMatchingCard(Own(call.tp, LOCATION_DECK).Where(thfilter)));
}

static void initial_effect(Card c) {
  Fusion::AddProcMix(c, {material::OfRace(RACE_ROCK), matfilter});
  c.EnableReviveLimit();
  restricted_fusions::AddFossilLimit(c);

  SingleEffect(c, EFFECT_PIERCE).Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_FOSSIL_FUSION}};
}

}  // namespace c12015000
