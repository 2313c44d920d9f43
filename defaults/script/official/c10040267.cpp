// 1 Rock in your Graveyard + 1 Level 4 or lower monster. Only CARD_FOSSIL_FUSION can summon it from
// the Extra Deck. When it destroys an opposing monster by battle: inflict 600 damage. Once per
// turn, banish it from the Graveyard: add a monster that names that card from the Deck to the hand.
#include "families/restricted_fusions.h"

namespace c10040267 {

constexpr Passcode id = 10040267;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsRace(RACE_ROCK) && restricted_fusions::InGraveyardOf(c, as.player);
}

static bool thfilter(Card c) { return c.ListsCode(CARD_FOSSIL_FUSION) && c.IsMonster(); }

static void initial_effect(Card c) {
  Fusion::AddProcMix(c, {matfilter, [](Card m) { return m.IsLevelBelow(4); }});
  c.EnableReviveLimit();
  restricted_fusions::AddFossilLimit(c);

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdocon)
      .Does(action::DamageOpponent(600))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_FOSSIL_FUSION}};
}

}  // namespace c10040267
