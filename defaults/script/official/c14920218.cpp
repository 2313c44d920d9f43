// Pendulum Zone: if your other Pendulum Zone holds a Magician card: you can add 1 face-up Magician
// or Odd-Eyes Pendulum card from your Extra Deck to your hand, other than a card with this card's
// name (once per turn by name). If this card is Normal or Special Summoned: you can target 1
// Magician Pendulum or Odd-Eyes monster in your Graveyard, other than a card with this card's
// name; add it to your hand (once per turn by name).
#include "families/magician.h"

namespace c14920218 {

constexpr Passcode id = 14920218;

static bool is_kin(Card m) {
  return (m.IsSetCard(SET_MAGICIAN) || m.IsSetCard(SET_ODD_EYES)) && !m.IsCode(id);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SearchIfRelated(
          Yours(LOCATION_EXTRA,
                [](Card p) { return p.IsFaceup() && p.IsType(TYPE_PENDULUM) && is_kin(p); }),
          action::Chosen::kForNoPlayer))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(magician::BesideAnotherMagician)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE,
                                          [](Card m) {
                                            return (magician::IsPendulumMagician(m) ||
                                                    (m.IsMonster() && m.IsSetCard(SET_ODD_EYES))) &&
                                                   !m.IsCode(id);
                                          })))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MAGICIAN, SET_ODD_EYES}};
}

}  // namespace c14920218
