// If this card is Normal Summoned: shuffle all banished cards into the Decks; this card gains 100
// ATK for each card shuffled into a Deck. If this card is banished: banish the top 5 cards of each
// player's Deck, face-up; this card gains 500 ATK until the end of this turn.
#include "card_script.h"

namespace c28297833 {

constexpr Passcode id = 28297833;

static bool tdtg(const Call& call) {
  return step::Declare(call, CATEGORY_TODECK, CardsFrom(1, PLAYER_ALL, LOCATION_REMOVED));
}

// A card that went back to an Extra Deck does not count.
static void tdop(const Call& call) {
  Group banished = Duel::GetFieldGroup(call.tp, LOCATION_REMOVED, LOCATION_REMOVED);
  Duel::SendtoDeck(banished, SEQ_DECKSHUFFLE, REASON_EFFECT);
  int count =
      Duel::GetOperatedGroup().FilterCount([](Card c) { return c.IsLocation(LOCATION_DECK); });
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, count * 100, RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static bool rmtg(const Call& call) {
  return step::Declare(call, CATEGORY_REMOVE, CardsFrom(5, PLAYER_ALL, LOCATION_DECK));
}

static void rmop(const Call& call) {
  Group top = Duel::GetDecktopGroup(call.tp, 5);
  top.Merge(Duel::GetDecktopGroup(call.Opponent(), 5));
  Duel::DisableShuffleCheck();
  Duel::Remove(top, POS_FACEUP, REASON_EFFECT);
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 500, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_ATKCHANGE)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  ForcedTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28297833
