// If this card, Special Summoned by the effect of a "Gladiator Beast" monster, destroys an
// opponent's monster by battle and sends it to the Graveyard: you can add 1 "Gladiator Beast"
// card from your Deck to your hand. At the end of the Battle Phase, if this card battled: you can
// shuffle it into the Deck; Special Summon 1 "Gladiator Beast" monster from your Deck, except one
// of this card's name.
#include "families/gladiator.h"

namespace c2619149 {

constexpr Passcode id = 2619149;

static bool thcon(const Call& call) {
  return call.Handler().HasFlagEffect(id) && aux::bdogcon(call);
}

static bool thfilter(Card c) { return c.IsSetCard(SET_GLADIATOR_BEAST); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .Register();

  gladiator::AddRotation(c, id,
                         {.description = aux::Stringid(id, 1),
                          .replacement = SET_GLADIATOR_BEAST,
                          .value = 108,
                          .counts_own_zone = true,
                          .mark_reset_count = 1});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GLADIATOR_BEAST}};
}

}  // namespace c2619149
