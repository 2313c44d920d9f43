// You can Special Summon this card from your hand by Tributing 1 Machine monster. Once per turn:
// you can Fusion Summon 1 Machine Fusion Monster. If a Fusion Monster you control is destroyed by
// battle: you can banish this card from your Graveyard; add 1 card 37630732 from your Deck to your
// hand; once per turn by name.
#include "families/cyber_dragon.h"

namespace c29719112 {

constexpr Passcode id = 29719112;
constexpr Passcode kSearched = 37630732;

static bool is_machine(Card c) { return c.IsRace(RACE_MACHINE); }

static bool thcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsType(TYPE_FUSION) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousControler(tp) && c.IsReason(REASON_BATTLE);
  });
}

static bool thfilter(Card c) { return c.IsCode(kSearched); }

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Tribute(is_machine))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(Fusion::Summon({.fusfilter = is_machine}))
      .SetCountLimit(1)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSearched}}; }

}  // namespace c29719112
