// Pay 800 LP, then target 1 Synchro Monster in your Graveyard: Special Summon it in Attack Position
// with its effects negated. It cannot attack this turn. When this card leaves the field, destroy
// that monster. When that monster is destroyed, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c23440062 {

constexpr Passcode id = 23440062;

static bool filter(Card c) { return c.IsType(TYPE_SYNCHRO); }

static void activate(const Call& call) {
  Card c = call.Handler();
  if (Card monster = bound_cards::PlaceAndBind(call, POS_FACEUP_ATTACK)) {
    Effect negation = bound_cards::Imposed(c, EFFECT_DISABLE, LOCATION_ONFIELD)
                          .SetReset(RESET_EVENT | RESETS_STANDARD);
    monster.RegisterEffect(negation, /*forced=*/true);
    Effect lock = bound_cards::Imposed(c, EFFECT_CANNOT_ATTACK, LOCATION_ONFIELD)
                      .SetReset(RESETS_STANDARD_PHASE_END);
    monster.RegisterEffect(lock, /*forced=*/true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::PayLP(800))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, filter)))
      .SetOperation(activate)
      .Register();

  bound_cards::ShareFate(c, {.by_destruction = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23440062
