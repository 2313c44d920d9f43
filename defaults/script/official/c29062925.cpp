// Fusion Summon 1 LIGHT Warrior using monsters from your hand or field. If you control one of the
// three listed Knights, 1 material can come from your Deck. You can activate only one card of this
// name per turn.
#include "card_script.h"

namespace c29062925 {

constexpr Passcode id = 29062925;

static bool fusfilter(Card c) { return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_WARRIOR); }

static bool is_knight(Card c) {
  return c.IsFaceup() && c.IsCode({CARD_JACK_KNIGHT, CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT});
}

static Group deck_materials(const Call& call) {
  if (!Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(is_knight))) return {};
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(&Card::IsAbleToGrave));
}

static Verdict at_most_one_from_deck(const Call&, const Group& chosen, Card) {
  bool too_many = chosen.FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); }) > 1;
  return {!too_many, too_many};
}

static void declare(const Call& call) {
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.fusfilter = fusfilter,
                              .extrafil = deck_materials,
                              .check = at_most_one_from_deck,
                              .extratg = declare})
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JACK_KNIGHT, CARD_QUEEN_KNIGHT, CARD_KING_KNIGHT}};
}

}  // namespace c29062925
