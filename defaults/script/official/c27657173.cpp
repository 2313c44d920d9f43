// You can send 1 Level 5 or higher Normal Monster from your hand or Deck to the Graveyard; Special
// Summon this card from your hand, then it gains 1 Level. You can banish this card from your
// Graveyard, except the turn it was sent there; add 1 of the listed card from your Deck or
// Graveyard to your hand. You can use each effect of this card's name once per turn.
#include "families/red_eyes.h"

namespace c27657173 {

constexpr Passcode id = 27657173;
constexpr Passcode kSearched = 6172122;

static bool big_normal(Card m) { return m.IsType(TYPE_NORMAL) && m.IsLevelAbove(5); }

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp) == 0) return;
  Duel::BreakEffect();
  step::Give(c, c, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD_DISABLE,
             EFFECT_FLAG_COPY_INHERIT);
}

static Query searched(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE | LOCATION_DECK).Where([](Card c) {
    return c.IsCode(kSearched);
  }));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND | LOCATION_DECK, big_normal)))
      .Does(action::SummonSelf())
      .AddCategory(CATEGORY_LVCHANGE)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(searched))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSearched}}; }

}  // namespace c27657173
