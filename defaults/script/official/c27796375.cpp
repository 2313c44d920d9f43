// If this card is Tributed by a card effect: you can add 1 Nekroz Ritual Spellcaster from your Deck
// to your hand. If this card is banished: you can send 1 Nekroz monster from your Deck to the
// Graveyard, except a card of this name. You can use only 1 effect of this card's name per turn,
// and only once that turn.
#include "families/nekroz.h"

namespace c27796375 {

constexpr Passcode id = 27796375;

static bool cost(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return true;
}

static bool thcon(const Call& call) {
  return (call.Handler().GetReason() & REASON_EFFECT) != REASON_NONE;
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return nekroz::Is(c) && c.IsType(TYPE_RITUAL) && c.IsRace(RACE_SPELLCASTER) && c.IsAbleToHand();
  });
}

static Query milled(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return nekroz::Is(c) && c.IsMonster() && !c.IsCode(id) && c.IsAbleToGrave();
  });
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(cost)
      .Does(action::Search(searched))
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .Does(action::SendToGrave(milled))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NEKROZ}};
}

}  // namespace c27796375
