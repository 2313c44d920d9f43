// Must be Ritual Summoned. Once per turn: declare a Type and an Attribute, then look at 1 random
// card in your opponent's hand; if it is a monster of that Type and Attribute, shuffle it into the
// Deck, otherwise your opponent shuffles their hand.
#include "card_script.h"

namespace c30334522 {

constexpr Passcode id = 30334522;

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_RACE);
  Race race = Duel::AnnounceRace(call.tp, 1, RACE_ALL);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_ATTRIBUTE);
  Attribute attribute = Duel::AnnounceAttribute(call.tp, 1, ATTRIBUTE_ALL);
  call.e.SetLabel({race, attribute});
  return true;
}

static void operation(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CONFIRM);
  Card seen = hand.RandomSelect(call.tp).GetFirst();
  Duel::ConfirmCards(call.tp, seen);
  Race race = call.e.GetLabel<Race>(0);
  Attribute attribute = call.e.GetLabel<Attribute>(1);
  if (seen.IsMonster() && seen.IsRace(race) && seen.IsAttribute(attribute)) {
    Duel::SendtoDeck(seen, SEQ_DECKSHUFFLE, REASON_EFFECT);
  } else {
    Duel::ShuffleHand(call.Opponent());
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetCountLimit(1)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GISHKI}};
}

}  // namespace c30334522
