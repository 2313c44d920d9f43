// If this card is Normal or Special Summoned: you can add 1 Super Quant card from your Deck to your
// hand, except a card of this name. You can use this effect of this card's name only once per turn.
// If this card is sent to the Graveyard: you can target up to 3 Super Quant cards in your
// Graveyard; shuffle them into the Deck. You can use this effect of this card's name only once per
// turn.
#include "families/super_quant.h"

namespace c12369277 {

constexpr Passcode id = 12369277;

static bool searched(Card c) { return super_quant::Is(c) && !c.IsCode(id); }

static bool tdtg(const Call& call) {
  Query returned = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return super_quant::Is(c) && c.IsAbleToDeck();
  });
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returned, 1, 3);
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (!targets.empty()) Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched)))
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SUPER_QUANT}};
}

}  // namespace c12369277
