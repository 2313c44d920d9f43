// Drawing, the order of a Deck, and shuffling.
#include <algorithm>

#include "choices.h"
#include "game.h"
#include "log.h"
#include "piles.h"
#include "sending.h"
#include "winning.h"

namespace engine {
namespace {

// A request beyond the Deck is cut to what is there and a negative one to zero, so the iterator
// arithmetic below stays in range: 5 asked of a Deck of 3 gives 3.
int Available(const Cards& deck, int count) {
  return std::clamp(count, 0, static_cast<int>(deck.size()));
}

// The uppermost first.
Cards TopCards(Player player, int count) {
  // The back of the pile is the top of the Deck, hence the reading in reverse: from {A, B, C}, two
  // cards are {C, B}.
  const Cards& deck = Pile(player, LOCATION_DECK);
  return Cards(deck.rbegin(), deck.rbegin() + Available(deck, count));
}

// Also lists the uppermost first: from {A, B, C, D}, two cards are {B, A}, with A the very lowest.
Cards BottomCards(Player player, int count) {
  const Cards& deck = Pile(player, LOCATION_DECK);
  return Cards(deck.rend() - Available(deck, count), deck.rend());
}

// Puts cards, given with the uppermost first, at one end of the Decks that they are in.
void Stack(Cards cards, DeckSequence end) {
  // The cards go in one at a time, and the last one inserted ends outermost. For the top, {X, Y}
  // must therefore go in as Y, then X, to leave X uppermost. At the bottom the given order already
  // leaves Y lowest.
  if (end == SEQ_DECKTOP) std::reverse(cards.begin(), cards.end());
  for (Card card : cards) {
    if (card->place.location != LOCATION_DECK) continue;
    // Comes before the card is taken out and put back, because it may shuffle the whole Deck. That
    // happens at most once per Deck here, as the shuffle clears the due mark.
    PrepareToStack(card, card->place.controler);
    Cards& deck = Pile(card->place.controler, LOCATION_DECK);
    std::erase(deck, card);
    deck.insert(end == SEQ_DECKTOP ? deck.end() : deck.begin(), card);
    Renumber(deck);
    Log(card, " is put on the ", end == SEQ_DECKTOP ? "top" : "bottom", " of the Deck");
  }
}

void Shuffle(Cards& pile) {
  game().random.Shuffle(pile);
  Renumber(pile);
}

}  // namespace

// ShuffleDeck clears each due mark itself. The other notes end here, so an order kept through
// DisableShuffleCheck lasts no longer than this call.
void ShuffleWhatIsDue() {
  MoveState& moves = game().moves;
  for (Player player : BOTH_PLAYERS) {
    if (moves.deck_due[player]) Duel::ShuffleDeck(player);
  }
  moves.keep_deck_order = false;
  moves.excavated.clear();
  moves.added_to_hand.clear();
}

// A shuffle that is still due is carried out now, since later it would lose the place that the
// card is about to get. Listing the card as excavated then keeps NoteSeen from making the Deck due
// again on its account.
void PrepareToStack(Card card, Player player) {
  if (game().moves.deck_due[player]) Duel::ShuffleDeck(player);
  game().moves.excavated.push_back(card);
}

void NoteSeen(const Group& cards) {
  MoveState& moves = game().moves;
  for (Card card : cards) {
    const Place& place = card->place;
    if (place.location == LOCATION_DECK && !moves.keep_deck_order &&
        !Contains(moves.excavated, card)) {
      moves.deck_due[place.controler] = true;
    }
  }
}

void NoteShown(const Group& cards) {
  Cards added;
  for (Card card : cards) {
    // The erasure runs first, so a card is struck off the list even when it has left the hand
    // since, and is announced at most once.
    if (std::erase(game().moves.added_to_hand, card) && card->place.location == LOCATION_HAND) {
      added.push_back(card);
    }
  }
  if (added.empty()) return;
  RaiseAbout(added, EVENT_TOHAND_CONFIRM);
  FlushEvents();
}

}  // namespace engine

using namespace engine;

bool Duel::IsPlayerCanDraw(Player player, int count) {
  return std::ssize(Pile(player, LOCATION_DECK)) >= count &&
         !FirstEffectOn(player, EFFECT_CANNOT_DRAW);
}

int Duel::Draw(Player player, int count, Reason reason) {
  RequireMayAct("Draw");
  if (count <= 0 || !IsPlayerCanDraw(player)) return SetOperated({});
  Cards drawn = TopCards(player, count);
  // Only a draw by rule names the drawing player as the one behind the move; otherwise CauseOfMove
  // is given none.
  Cause cause = CauseOfMove(reason | REASON_DRAW, reason & REASON_RULE ? player : PLAYER_NONE);
  for (Card card : drawn) {
    NoteWriteTo(card);
    // The cause must be in place before the card moves, and the ties are cut once it has moved.
    // The loop runs over a copy, so the shrinking Deck does not disturb it.
    card->cause = cause;
    ChangePlace(card, PlaceAt(card, {.location = LOCATION_HAND, .to = player}));
    CutTies(card);
    Log(player, " draws ", card);
  }
  int drawn_count = static_cast<int>(drawn.size());
  // A short Deck still gives up what it has: with 3 asked and 1 left, one card is drawn and then
  // the loss is noted.
  if (drawn_count < count) LoseByEmptyDeck(player);
  // Before the first turn the count is 0, and the hands are dealt without any event.
  bool opening_hand = game().turn.count == 0;
  if (!opening_hand) {
    // The draw's own reason, which tells the turn's draw (REASON_RULE) from an effect's: the drawn
    // cards add REASON_DRAW to it.
    RaiseAbout(drawn, EVENT_DRAW, drawn_count, player, reason);
    RaiseAbout(drawn, EVENT_TO_HAND, drawn_count, player);
    RaiseRelocation(drawn);
    FlushEvents();
  }
  return SetOperated(std::move(drawn));
}

int Duel::DiscardDeck(Player player, int count, Reason reason) {
  RequireMayAct("DiscardDeck");
  // Asking for 0 cards tests only the prohibition. A Deck with fewer cards than the count is
  // therefore no obstacle, and TopCards sends what there is.
  if (!IsPlayerCanDiscardDeck(player, 0)) return SetOperated({});
  return Send(TopCards(player, count), CauseOfMove(reason), {.keep_deck_order = true});
}

Group Duel::GetDecktopGroup(Player player, int count) {
  Cards top = TopCards(player, count);
  Cards& excavated = game().moves.excavated;
  // While the game is only consulting, the look leaves no trace. Otherwise the cards are noted, so
  // that seeing them does not make the Deck due for a shuffle.
  if (!game().consulting) excavated.insert(excavated.end(), top.begin(), top.end());
  return Group(std::move(top));
}

void Duel::ConfirmDecktop(Player player, int count) {
  RequireMayAct("ConfirmDecktop");
  Group top = GetDecktopGroup(player, count);
  if (top.empty()) return;
  Log(player, " excavates ", top);
  for (Player viewer : BOTH_PLAYERS) game().observer.Shown(viewer, top);
}

void Duel::SortDecktop(Player sorter, Player owner, int count) {
  RequireMayAct("SortDecktop");
  // The sorter decides the order but the cards stay in the owner's Deck. Stack reads the answer
  // with the uppermost first.
  Stack(AskOrder(sorter, TopCards(owner, count)), SEQ_DECKTOP);
}

void Duel::SortDeckbottom(Player sorter, Player owner, int count) {
  RequireMayAct("SortDeckbottom");
  Stack(AskOrder(sorter, BottomCards(owner, count)), SEQ_DECKBOTTOM);
}

void Duel::MoveToDeckTop(const Group& cards) {
  RequireMayAct("MoveToDeckTop");
  Stack(cards.cards(), SEQ_DECKTOP);
}

void Duel::MoveToDeckBottom(const Group& cards) {
  RequireMayAct("MoveToDeckBottom");
  Stack(cards.cards(), SEQ_DECKBOTTOM);
}

void Duel::MoveToDeckBottom(int count, Player player) {
  MoveToDeckBottom(Group(TopCards(player, count)));
}

void Duel::ShuffleDeck(Player player) {
  RequireMayAct("ShuffleDeck");
  Shuffle(Pile(player, LOCATION_DECK));
  // Without this the next ShuffleWhatIsDue would shuffle the same Deck again.
  game().moves.deck_due[player] = false;
  Log(player, " shuffles the Deck");
}

void Duel::ShuffleHand(Player player) {
  RequireMayAct("ShuffleHand");
  Shuffle(Pile(player, LOCATION_HAND));
  Log(player, " shuffles the hand");
}

// The face-up cards stay on top, in their order.
void Duel::ShuffleExtra(Player player) {
  RequireMayAct("ShuffleExtra");
  Cards& extra = Pile(player, LOCATION_EXTRA);
  // Face-down cards gather at the front, which is the bottom, and face_up marks the first card
  // after them. Only the part before it is copied out, shuffled and written back over the same
  // places.
  auto face_up =
      std::stable_partition(extra.begin(), extra.end(), [](Card c) { return c.IsFacedown(); });
  Cards hidden(extra.begin(), face_up);
  game().random.Shuffle(hidden);
  std::copy(hidden.begin(), hidden.end(), extra.begin());
  Renumber(extra);
}

// Stops NoteSeen from marking Decks from now on; a mark already made stays.
void Duel::DisableShuffleCheck(bool disable) { game().moves.keep_deck_order = disable; }

// An exchange sends no card: nothing can replace or redirect it, and no arrival is announced.
void Duel::SwapDeckAndGrave(Player player) {
  RequireMayAct("SwapDeckAndGrave");
  // Both piles are listed before anything moves, so no card is exchanged twice.
  Cards cards = Pile(player, LOCATION_DECK);
  CollectCards(player, LOCATION_GRAVE, cards);
  for (Card card : cards) {
    // An untouched route leads to the Graveyard, which is what the cards of the Deck need.
    Route route;
    if (card->place.location == LOCATION_GRAVE) {
      route = {.location = BelongsInExtraDeck(card) ? LOCATION_EXTRA : LOCATION_DECK,
               .position = POS_FACEDOWN};
    }
    NoteWriteTo(card);
    card->cause = CauseOfMove(REASON_EFFECT);
    ChangePlace(card, PlaceAt(card, route));
    CutTies(card);
  }
  Log(player, " exchanges the Deck and the Graveyard");
  // Waits until all the cards have arrived, so that the former Graveyard is mixed in as a whole.
  ShuffleDeck(player);
  RaiseRelocation(cards);
  FlushEvents();
}

void Card::ReverseInDeck() const {
  RequireMayAct("ReverseInDeck");
  if ((*this)->place.location != LOCATION_DECK) return;
  NoteWriteTo(*this);
  (*this)->place.position = POS_FACEUP_DEFENSE;
  Log(*this, " lies face-up in the Deck");
}
