// Reveal a card with CARD_FOSSIL_FUSION's name in your hand; send 1 monster from your hand to the
// Graveyard, then declare a Type and a Level: your opponent sends 1 monster of that Type and Level
// from their hand or Deck to the Graveyard. You can only activate this card's effect once per turn.
#include "card_script.h"

namespace c12292422 {

constexpr Passcode id = 12292422;

static Query hidden_fusions(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsCode(CARD_FOSSIL_FUSION) && !c.IsPublic();
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(hidden_fusions(call.tp));
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, hidden_fusions(call.tp));
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  return true;
}

static Query hand_monsters(Player tp) {
  return Own(tp, LOCATION_HAND).Where(&Card::IsMonster).Where(&Card::IsAbleToGrave);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(hand_monsters(call.tp)) &&
           Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND | LOCATION_DECK) > 0;
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE,
                         CardsFrom(1, call.Opponent(), LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, hand_monsters(call.tp));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_RACE);
  Race race = Duel::AnnounceRace(call.tp, 1, RACE_ALL);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  int level = Duel::AnnounceLevel(call.tp, 1, 12);
  Query matching = Own(call.Opponent(), LOCATION_HAND | LOCATION_DECK).Where([race, level](Card c) {
    return c.IsRace(race) && c.IsLevel(level) && c.IsAbleToGrave();
  });
  Card theirs = step::SelectOne(call.Opponent(), HINTMSG_TOGRAVE, matching);
  if (theirs) Duel::SendtoGrave(theirs, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_FOSSIL_FUSION}};
}

}  // namespace c12292422
