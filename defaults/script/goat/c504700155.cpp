// Pay 1000 Life Points and declare 1 Attribute and 1 Type: your opponent sends 1 monster that has
// both from their hand or Deck to the Graveyard. If there is none, they show their hand and Deck.
#include "families/goat.h"

namespace c504700155 {

constexpr Passcode id = 504700155;
constexpr Location kSearched = LOCATION_HAND | LOCATION_DECK;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_ATTRIBUTE);
  call.e.SetLabel(Duel::AnnounceAttribute(call.tp, 1, ATTRIBUTE_ALL));
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_RACE);
  Duel::SetTargetParam(Duel::AnnounceRace(call.tp, 1, RACE_ALL));
  Duel::SetTargetPlayer(call.Opponent());
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, call.Opponent(), kSearched));
}

static void activate(const Call& call) {
  LinkInfo link = Duel::GetChainInfo();
  Race race = static_cast<Race>(link.target_param);
  Attribute attribute = call.e.GetLabel<Attribute>();
  goat::SendToGraveOrReveal(Own(link.target_player, kSearched).Where([race, attribute](Card c) {
    return c.IsRace(race) && c.IsAttribute(attribute);
  }));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700155
