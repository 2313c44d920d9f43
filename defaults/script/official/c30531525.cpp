// Pay 800 Life Points: reveal the top 4 cards of your Deck and Special Summon the Level 3 or lower
// Normal Monsters among them. Send those that you have no room for to the Graveyard, then shuffle
// the Deck.
#include "card_script.h"

namespace c30531525 {

constexpr Passcode id = 30531525;
constexpr int kRevealed = 4;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= kRevealed;
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(0, call.tp, LOCATION_DECK));
}

static bool filter(Card c) { return c.IsType(TYPE_NORMAL) && c.IsLevelBelow(3); }

static void activate(const Call& call) {
  Duel::ConfirmDecktop(call.tp, kRevealed);
  Group found =
      Duel::GetDecktopGroup(call.tp, kRevealed).Filter(filter).Filter(step::Summonable(call));
  Group chosen;
  if (int room = step::MostAtOnce(call.tp, found.size()); room > 0) {
    chosen = room == found.size() ? found : step::Select(call.tp, HINTMSG_SPSUMMON, found, room);
    Duel::SpecialSummon(chosen, call.tp);
  }
  Duel::SendtoGrave(found - chosen, REASON_EFFECT);
  Duel::ShuffleDeck(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::PayLP(800))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30531525
