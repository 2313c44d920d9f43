// When this card is destroyed by battle and sent to the Graveyard: send 1 Fish from your Deck to
// the Graveyard, then you can Special Summon 1 copy of this card from your Deck.
#include "card_script.h"

namespace c2843014 {

constexpr Passcode id = 2843014;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static bool tgfilter(Card c) { return c.IsRace(RACE_FISH) && c.IsAbleToGrave(); }

static bool spfilter(Card c) { return c.IsCode(id); }

static void operation(const Call& call) {
  bool had_room = step::HasRoom(call.tp);
  Query deck = Own(call.tp, LOCATION_DECK);
  Card fish = step::SelectOne(call.tp, HINTMSG_TOGRAVE, deck.Where(tgfilter));
  if (Duel::SendtoGrave(fish, REASON_EFFECT) == 0 || !had_room) return;
  Card copy = Duel::GetFirstMatchingCard(deck.Where(spfilter).Where(step::Summonable(call)));
  if (copy && step::AskFollowUp(call.tp, aux::Stringid(id, 1))) Duel::SpecialSummon(copy, call.tp);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::SentToGraveByBattle)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c2843014
