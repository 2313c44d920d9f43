// If this card was not Special Summoned, you can Tribute it: add 1 EARTH Fairy monster with another
// name from your Deck to your hand. If a face-up Fairy monster you control is sent to the Graveyard
// while this card is in your Graveyard: you can place this card on top of your Deck. You can use
// only 1 effect of this card's name per turn, and only once that turn.
#include "card_script.h"

namespace c15079028 {

constexpr Passcode id = 15079028;

static bool thcon(const Call& call) {
  return (call.Handler().GetSummonType() & SUMMON_TYPE_SPECIAL) == 0;
}

static bool thfilter(Card c) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_EARTH) && c.IsRace(RACE_FAIRY) && !c.IsCode(id);
}

static bool was_own_faceup_fairy(Player tp, Card c) {
  return c.IsRace(RACE_FAIRY) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(tp);
}

static bool tdcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) &&
         call.eg.IsExists([&](Card c) { return was_own_faceup_fairy(call.tp, c); });
}

static bool tdtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToDeck();
  Duel::SetOperationInfo(
      CATEGORY_TODECK,
      {.cards = Group::FromCards({c}), .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  return true;
}

// With no test that this card is still related or still in the Graveyard: wherever it is, it is
// placed on top while it can still go to the Deck.
static void tdop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsAbleToDeck()) return;
  Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT, call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::SelfTribute)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c15079028
