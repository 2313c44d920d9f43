// This card's name becomes the sea's while it is in the Spell & Trap Zone. Once per turn: you can
// place the sea or the sunken city from your Deck face-up in your Field Zone. If this card is sent
// to the Graveyard: you can add 1 Level 7 Sea Serpent monster from your Deck to your hand.
#include "card_script.h"

namespace c1280391 {

constexpr Passcode id = 1280391;

static Query fields(Player tp) {
  return Own(tp, LOCATION_DECK).Where([tp](Card c) {
    return c.IsFieldSpell() && c.IsCode({CARD_ATLANTIS_CITY_OF_THE_SEA_DRAGON, CARD_UMI}) &&
           !c.IsForbidden() && c.CheckUniqueOnField(tp);
  });
}

static bool tftg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fields(call.tp));
  return true;
}

static void tfop(const Call& call) {
  Card field = step::SelectOne(call.tp, HINTMSG_TOFIELD, fields(call.tp));
  if (field) Duel::PlaceFieldSpell(field, call.tp);
}

static Query serpents(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsLevel(7) && c.IsRace(RACE_SEASERPENT) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(serpents(call.tp));
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void thop(const Call& call) { step::AddToHand(call.tp, serpents(call.tp)); }

static void initial_effect(Card c) {
  Activation(c).Register();

  SingleEffect(c, EFFECT_CHANGE_CODE).WhileIn(LOCATION_SZONE).SetValue(CARD_UMI).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetTarget(tftg)
      .SetOperation(tfop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_UMI, CARD_ATLANTIS_CITY_OF_THE_SEA_DRAGON}};
}

}  // namespace c1280391
