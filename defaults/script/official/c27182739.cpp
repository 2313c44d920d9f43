// If you control no card in the Extra Monster Zones: you can Special Summon this card from your
// hand or Graveyard, but banish it when it leaves the field. For the rest of this turn you cannot
// Special Summon from the Extra Deck, except Cyberse monsters. You can only use this effect of this
// card's name once per turn. This card on the field can be treated as a non-Tuner for the Synchro
// Summon of a Mathmech Synchro monster.
#include "families/mathmech.h"

namespace c27182739 {

constexpr Passcode id = 27182739;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_EMZONE) == 0;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  mathmech::LockToCyberse(call, aux::Stringid(id, 1));
  if (step::SummonSelf(call)) step::BanishOnLeaving(c, c);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_NONTUNER)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Card synchro) {
        return synchro && synchro.IsType(TYPE_SYNCHRO) && mathmech::Is(synchro);
      })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MATHMECH}};
}

}  // namespace c27182739
