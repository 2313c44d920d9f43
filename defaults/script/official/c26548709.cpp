// You can Special Summon this card from your hand by placing 1 of your banished Insect, Plant or
// Reptile monsters at the bottom of the Deck. If this card is sent to the Graveyard as material for
// the Link Summon of a Ragnaraika monster: you can target 1 Level 4 or lower Insect, Plant or
// Reptile monster in your Graveyard, except one of this name; Special Summon it in Defense
// Position. You can use each effect of this card's name once per turn.
#include "card_script.h"

namespace c26548709 {

constexpr Passcode id = 26548709;
constexpr Race kRaces = RACE_INSECT | RACE_PLANT | RACE_REPTILE;

static bool returnable(Card c) {
  return c.IsFaceup() && c.IsRace(kRaces) && c.IsAbleToDeckAsCost();
}

static void to_bottom(const Call&, const Group& picked) {
  Duel::HintSelection(picked);
  Duel::SendtoDeck(picked, SEQ_DECKBOTTOM, REASON_COST);
}

static const Price& price() {
  static const Price paid =
      price::Picked(Yours(LOCATION_REMOVED, returnable), HINTMSG_TODECK, to_bottom);
  return paid;
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && call.r == REASON_LINK &&
         c.GetReasonCard().IsSetCard(SET_RAGNARAIKA);
}

static bool revivable(Card m) { return m.IsRace(kRaces) && m.IsLevelBelow(4) && !m.IsCode(id); }

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price())
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, revivable), {.position = POS_FACEUP_DEFENSE},
                                 action::Declared::kActivatingPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_RAGNARAIKA}};
}

}  // namespace c26548709
