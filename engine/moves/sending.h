// The steps of sending cards away, shared by the files that make up the rule of moves.
#pragma once

#include "state.h"

namespace engine {

// Where a card is sent.
struct Route {
  Location location = LOCATION_GRAVE;
  Player to = PLAYER_NONE;  // the owner when not given
  Position position = POS_FACEUP;
  DeckSequence order = SEQ_DECKTOP;
  bool keep_deck_order = false;  // taken from the top, so the Deck needs no shuffle
  bool redirected = false;
  Effect placed_by = {};  // the EFFECT_TO_GRAVE_REDIRECT_CB that keeps it on the field
};

// Cards that are about to move together. While it is in a batch a card shows the cause and the
// destination of the move; one that stays after all gets its earlier ones back.
class Batch {
 public:
  Batch() = default;
  Batch(const Batch&) = delete;
  ~Batch();

  void Add(Card card, Cause cause, Location destination);
  // The card stays. Replacements may still read why it was to move.
  void Spare(Card card);
  bool Holds(Card card) const;
  // Those that are neither spared nor were moved by something else meanwhile.
  Cards cards() const;

 private:
  struct Member {
    Card card;
    int field_id;
    Cause earlier_cause;
    Location earlier_destination;
    bool spared = false;

    bool HasMoved() const { return card->real_field_id != field_id; }
  };
  std::vector<Member> members_;
};

// ---- sending.cpp
// The cause of a move that the running effect makes.
Cause CauseOfMove(Reason reason, Player by = PLAYER_NONE);
// Asks replacements and redirects, moves the cards, and runs the events. Returns those that moved.
Cards Dispatch(Batch& batch, const Route& route);
// Sends the cards that may go there, makes them the operated group and counts them.
int Send(const Cards& cards, const Cause& cause, const Route& route);
// Queues the events of the cards' arrival in their piles.
void RaiseArrivals(const Cards& cards);

// ---- relocation.cpp
// False for a monster whose summon can still be negated, or was.
bool StandsOnField(Card card);
// Relocate() in steps, for several cards at once: note all, move all, raise, and then cut the ties.
void NoteStateOnField(Card card);
void ChangePlace(Card card, Place to, Card host = {});
void RaiseRelocation(const Cards& cards);
// Ends the card targets and equip bonds of a card that has left. Returns its former equip cards.
Cards CutTies(Card card);

// ---- redirects.cpp
bool IsToken(Card card);
bool BelongsInExtraDeck(Card card);
// Where the card ends up when it is sent along `route` for its present cause.
Route FinalRoute(Card card, Route route);
// The EFFECT_TO_GRAVE_REDIRECT_CB that could keep the card on the field, or an empty one.
Effect PlacementInsteadOfGrave(Card card);
// The place in a pile at the end of a final route.
Place PlaceAt(Card card, const Route& route);

// ---- move_limits.cpp
bool IsUnaffected(Card card, const Cause& cause);
// No lock keeps the card from that destination.
bool MayGo(Card card, const Route& route, const Cause& cause);
bool MayBeTributed(Card card, const Cause& cause);
bool MayBeDestroyed(Card card, const Cause& cause);

// ---- deck.cpp
// The card is about to be put on the top or bottom of that Deck, and no pending shuffle may undo
// it.
void PrepareToStack(Card card, Player player);

// ---- replacements.cpp
// Offers EFFECT_DESTROY_REPLACE or EFFECT_SEND_REPLACE: each card's own first, then the field's.
void OfferReplacements(EffectCode code, Batch& batch);

}  // namespace engine
