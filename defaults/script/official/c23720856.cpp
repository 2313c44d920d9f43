// If you control a face-up Gagaga or Zubaba monster other than a card of this name: you can Special
// Summon this card from your hand. You can target 1 Dododo or Gogogo card in your Graveyard:
// Special Summon it; for the rest of this turn you cannot Special Summon monsters from the Extra
// Deck, except Xyz monsters. Each once per turn by name.
#include "families/gagaga.h"

namespace c23720856 {

constexpr Passcode id = 23720856;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard({SET_GAGAGA, SET_ZUBABA}) && c.IsMonster() && !c.IsCode(id);
  }));
}

static bool outside_xyz(Card c) { return !c.IsType(TYPE_XYZ) && c.IsLocation(LOCATION_EXTRA); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp);
  step::LockSpecialSummons(call, outside_xyz);
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalType(TYPE_XYZ); });
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2),
                          {.property = EFFECT_FLAG_OATH});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE,
                                       [](Card c) {
                                         return c.IsSetCard({SET_DODODO, SET_GOGOGO});
                                       })))
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_GAGAGA, SET_ZUBABA, SET_DODODO, SET_GOGOGO}};
}

}  // namespace c23720856
