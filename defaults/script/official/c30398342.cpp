// Once per turn, if a monster you control is destroyed by battle or card effect: you can Special
// Summon 1 Yang Zing monster from your Deck. You cannot Special Summon monsters from the Extra
// Deck, except Synchro monsters.
#include "families/yang_zing.h"

namespace c30398342 {

constexpr Passcode id = 30398342;

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousControler(tp);
  });
}

static QueryOf summoned() { return Yours(LOCATION_DECK, yang_zing::Is); }

static void spop(const Call& call) {
  if (step::RelatedSelf(call)) step::SummonOne(call, summoned()(call));
}

static void initial_effect(Card c) {
  Activation(c).SetDescription(aux::Stringid(id, 1)).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(summoned(), {}, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card monster) {
        return monster.IsLocation(LOCATION_EXTRA) && !monster.IsType(TYPE_SYNCHRO);
      })
      .Register();

  aux::addContinuousLizardCheck(c, LOCATION_SZONE,
                                [](Card m) { return !m.IsOriginalType(TYPE_SYNCHRO); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YANG_ZING}};
}

}  // namespace c30398342
