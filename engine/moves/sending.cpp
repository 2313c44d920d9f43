// Sending cards to the Graveyard, the hand, a Deck or banishment.
//
// The order is: the cause is set; replacements, then redirects are asked; EVENT_LEAVE_FIELD_P; the
// cards move; the events of the move, during which card targets and equip bonds can still be read;
// and last the equip cards that lost their monster are destroyed.
#include "sending.h"

#include <algorithm>

#include "game.h"
#include "log.h"
#include "piles.h"
#include "zones.h"

namespace engine {
namespace {

struct Trip {
  Card card;
  Route route;
};

template <class Test>
Cards Those(const Cards& cards, Test test) {
  Cards found;
  std::copy_if(cards.begin(), cards.end(), std::back_inserter(found), test);
  return found;
}

Cards ArrivedIn(const Cards& cards, Location places) {
  return Those(cards, [&](Card card) { return card->place.location & places; });
}

Cards MovedFor(const Cards& cards, Reason reason) {
  return Those(cards, [&](Card card) { return card->cause.reason & reason; });
}

// A Pendulum card on its way to the Extra Deck would have gone to the Graveyard too.
Effect ChosenPlacement(Card card, const Route& asked, const Route& route) {
  // A redirect takes precedence: a card that is already bound elsewhere by one is not offered the
  // placement.
  if (asked.location != LOCATION_GRAVE || route.redirected) return {};
  Effect effect = PlacementInsteadOfGrave(card);
  return effect && Duel::SelectEffectYesNo(card->place.controler, card) ? effect : Effect();
}

std::vector<Trip> PlanTrips(const Cards& cards, const Route& asked) {
  std::vector<Trip> trips;
  for (Card card : cards) {
    // A card of the batch that cannot go with the others has a place of its own.
    Route wanted =
        card->destination == asked.location ? asked : Route{.location = card->destination};
    Route route = FinalRoute(card, wanted);
    route.placed_by = ChosenPlacement(card, wanted, route);
    NoteWriteTo(card);
    if (route.redirected) {
      // Without REASON_TEMPORARY, ReturnToField refuses the card, so a redirected banishment
      // lasts.
      card->cause.reason = (card->cause.reason & ~REASON_TEMPORARY) | REASON_REDIRECT;
    }
    card->destination = route.placed_by ? LOCATION_SZONE : route.location;
    // Until the move clears this flag, Send turns the card away, so effects that run in the
    // meantime cannot send it a second time.
    card->departing = true;
    trips.push_back({card, route});
  }
  return trips;
}

void AnnounceLeaving(const Cards& cards) {
  if (game().index[EVENT_LEAVE_FIELD_P].empty()) return;
  auto leaves = [](Card card) {
    // A card that is to be placed in a Spell & Trap Zone remains on the field, so it is not
    // announced as leaving.
    return StandsOnField(card) && card->destination != LOCATION_SZONE;
  };
  RaiseAbout(Those(cards, leaves), EVENT_LEAVE_FIELD_P);
  FlushEvents();
}

// False when other cards of the batch took the last zones.
bool PlaceInSpellZone(Card card) {
  Player player = card->place.controler;
  int sequence = ChooseZone(player, player, LOCATION_SZONE, card);
  if (sequence < 0) return false;
  ChangePlace(card, {player, LOCATION_SZONE, sequence, POS_FACEUP});
  NoteWriteTo(card);
  // Leaving the monster zone has just cleared this flag, so it can only be set after ChangePlace.
  card->status |= STATUS_EFFECT_ENABLED;
  return true;
}

void PutInPile(Card card, const Route& route) {
  Place place = PlaceAt(card, route);
  // A shuffled card needs no such preparation, since its place in the Deck will not last.
  if (route.location == LOCATION_DECK && route.order != SEQ_DECKSHUFFLE) {
    PrepareToStack(card, place.controler);
  }
  ChangePlace(card, place);
}

const char* VerbFor(Reason reason) {
  // The first match wins: a card that is both destroyed and discarded is logged as destroyed.
  if (reason & REASON_DESTROY) return " is destroyed and";
  if (reason & REASON_RELEASE) return " is Tributed and";
  if (reason & REASON_DISCARD) return " is discarded and";
  return "";
}

void Travel(Trip& trip) {
  Card card = trip.card;
  // If no zone is left, the card falls back to the pile in its route. Clearing placed_by in the
  // trip itself also keeps RunPlacements from running the effect.
  if (trip.route.placed_by && !PlaceInSpellZone(card)) trip.route.placed_by = {};
  if (!trip.route.placed_by) PutInPile(card, trip.route);
  if (card->place.location == LOCATION_NONE) {
    Log(card, VerbFor(card->cause.reason), " vanishes");
  } else {
    Log(card, VerbFor(card->cause.reason), " goes to ", card->place.location);
  }
}

void TravelAll(std::vector<Trip>& trips, const Route& asked) {
  bool& keep_deck_order = game().moves.keep_deck_order;
  // An outer move that keeps the Deck order also binds the moves nested in it, which is why the
  // old value is combined and not replaced. The scope puts it back afterwards.
  const ScopedValue keeping(keep_deck_order, keep_deck_order || asked.keep_deck_order);
  for (Trip& trip : trips) Travel(trip);
}

void ShuffleReceivingDecks(const std::vector<Trip>& trips) {
  for (Player player : BOTH_PLAYERS) {
    auto shuffled_in = [&](const Trip& trip) {
      // The final route counts, so an Extra Deck monster sent to the Deck causes no shuffle. The
      // Deck's player is read from the place that the card now has, as the route may not name one.
      return trip.route.location == LOCATION_DECK && trip.route.order == SEQ_DECKSHUFFLE &&
             trip.card->place.controler == player;
    };
    if (std::any_of(trips.begin(), trips.end(), shuffled_in)) Duel::ShuffleDeck(player);
  }
}

void RunPlacements(const std::vector<Trip>& trips) {
  for (const auto& [card, route] : trips) {
    // The operation of an earlier placement may have moved this card on, so its zone is checked
    // again.
    if (!route.placed_by || card->place.location != LOCATION_SZONE) continue;
    const Event event = EventOf(EVENT_NONE, card, card->cause);
    Perform(route.placed_by->operation, CallFor(route.placed_by, card->place.controler, event));
  }
}

void RaiseReasons(const Cards& cards) {
  // One card can appear in several of these events, because each looks for its own bit in the
  // reason.
  RaiseAbout(MovedFor(cards, REASON_DISCARD), EVENT_DISCARD);
  RaiseAbout(MovedFor(cards, REASON_RELEASE), EVENT_RELEASE);
  RaiseAbout(MovedFor(cards, REASON_DESTROY), EVENT_DESTROYED);
}

void DestroyOrphans(const Cards& moved) {
  Cards orphans;
  for (Card card : moved) {
    for (Card equip : CutTies(card)) {
      // An equip card that left along with its monster is no longer in a Spell & Trap Zone and
      // must not be destroyed again.
      if (equip->place.location == LOCATION_SZONE) orphans.push_back(equip);
    }
  }
  if (orphans.empty()) return;
  Acting rules({}, PLAYER_NONE);
  Duel::Destroy(Group(std::move(orphans)), REASON_RULE | REASON_LOST_TARGET);
}

}  // namespace

// Cards that were spared or never set out get back the cause and destination they had before Add.
// Those that moved are left alone, as their new cause describes a real move.
Batch::~Batch() {
  for (const Member& member : members_) {
    if (member.HasMoved()) continue;
    NoteWriteTo(member.card);
    member.card->cause = member.earlier_cause;
    member.card->destination = member.earlier_destination;
    member.card->departing = false;
    // A card that already had a destination belongs to another pending move, whose confirmed
    // destruction must stand.
    if (!member.earlier_destination) member.card->status &= ~STATUS_DESTROY_CONFIRMED;
  }
}

void Batch::Add(Card card, Cause cause, Location destination) {
  // The earlier cause and destination must be saved before they are overwritten below. The id
  // marks the stay on which the card was added, since a move to another row or pile renews it.
  members_.push_back({card, card->real_field_id, card->cause, card->destination});
  // A material was told beforehand which monster it is used for.
  if (!cause.card && cause.reason & REASON_MATERIAL) cause.card = card->cause.card;
  NoteWriteTo(card);
  card->cause = cause;
  card->destination = destination;
}

// Only the marks of departure go at once; the destructor restores the cause. A card that was added
// twice is spared in both entries.
void Batch::Spare(Card card) {
  for (Member& member : members_) {
    if (member.card != card || member.HasMoved()) continue;
    member.spared = true;
    NoteWriteTo(card);
    card->departing = false;
    card->status &= ~STATUS_DESTROY_CONFIRMED;
  }
}

bool Batch::Holds(Card card) const {
  return std::any_of(members_.begin(), members_.end(), [&](const Member& member) {
    return member.card == card && !member.spared && !member.HasMoved();
  });
}

Cards Batch::cards() const {
  Cards cards;
  for (const Member& member : members_) {
    if (!member.spared && !member.HasMoved()) cards.push_back(member.card);
  }
  return cards;
}

Cause CauseOfMove(Reason reason, Player by) {
  const Actor& actor = game().actor;
  // A player named by the caller wins; otherwise a move by rule belongs to nobody and any other to
  // the acting player.
  if (!by.IsReal()) by = reason & REASON_RULE ? PLAYER_NONE : actor.player;
  return {reason, by, actor.effect, {}};
}

void RaiseArrivals(const Cards& cards) {
  // The events follow where the cards are now, not what was asked: a Fusion Monster returned to
  // the hand lies in the Extra Deck and raises EVENT_TO_DECK.
  RaiseAbout(ArrivedIn(cards, LOCATION_HAND), EVENT_TO_HAND);
  RaiseAbout(ArrivedIn(cards, LOCATION_DECK | LOCATION_EXTRA), EVENT_TO_DECK);
  RaiseAbout(ArrivedIn(cards, LOCATION_GRAVE), EVENT_TO_GRAVE);
  RaiseAbout(ArrivedIn(cards, LOCATION_REMOVED), EVENT_REMOVE);
}

Cards Dispatch(Batch& batch, const Route& route) {
  OfferReplacements(EFFECT_SEND_REPLACE, batch);
  Cards moved = batch.cards();
  if (moved.empty()) return moved;
  std::vector<Trip> trips = PlanTrips(moved, route);
  AnnounceLeaving(moved);
  // Effects that answered EVENT_LEAVE_FIELD_P may have spared or moved some cards, so both the
  // trips and the list are cut down to what the batch still holds.
  std::erase_if(trips, [&](const Trip& trip) { return !batch.Holds(trip.card); });
  moved = batch.cards();

  for (Card card : moved) NoteStateOnField(card);
  TravelAll(trips, route);
  ShuffleReceivingDecks(trips);
  RunPlacements(trips);
  // Done once all the cards are in place and before events are raised, so that effects answer to
  // the new state of the field.
  RefreshNegationAndGrants();

  RaiseRelocation(moved);
  RaiseArrivals(moved);
  RaiseReasons(moved);
  FlushEvents();
  DestroyOrphans(moved);
  return moved;
}

int SetOperated(Cards cards) {
  // Send stores its result after Dispatch, so it replaces any group left by moves nested inside,
  // such as the destruction of equip cards. The count returned covers only cards that moved.
  game().moves.operated = Group(std::move(cards));
  return game().moves.operated.size();
}

int Send(const Cards& cards, const Cause& cause, const Route& route) {
  auto can_go = [&](Card card) {
    // MayGo is asked about the requested route; redirects are worked out later, in PlanTrips.
    return !card->departing && !IsUnaffected(card, cause) && MayGo(card, route, cause);
  };
  Batch batch;
  for (Card card : Those(Cards(cards), can_go)) batch.Add(card, cause, route.location);
  return SetOperated(Dispatch(batch, route));
}

}  // namespace engine

using namespace engine;

// A copy lets the caller change its group without altering the stored result.
Group Duel::GetOperatedGroup() { return game().moves.operated.Clone(); }

int Duel::Release(const Group& cards, Reason reason, Player by) {
  RequireMayAct("Release");
  Cause cause = CauseOfMove(reason | REASON_RELEASE, by);
  Cards tributes = cards.cards();
  std::erase_if(tributes, [&](Card card) { return !MayBeTributed(card, cause); });
  // The empty route means the Graveyard, as in SendtoGrave; REASON_RELEASE in the cause is what
  // makes this a Tribute.
  return Send(tributes, cause, {});
}

int Duel::Remove(const Group& cards, Position position, Reason reason, Player by) {
  RequireMayAct("Remove");
  // With POS_NONE the side is settled card by card in BanishedPosition.
  return Send(cards.cards(), CauseOfMove(reason, by),
              {.location = LOCATION_REMOVED, .position = position});
}

int Duel::SendtoGrave(const Group& cards, Reason reason, Player by) {
  RequireMayAct("SendtoGrave");
  return Send(cards.cards(), CauseOfMove(reason, by), {});
}

int Duel::SendtoHand(const Group& cards, Reason reason, Player to, Player by) {
  RequireMayAct("SendtoHand");
  return Send(cards.cards(), CauseOfMove(reason, by), {.location = LOCATION_HAND, .to = to});
}

int Duel::SendtoDeck(const Group& cards, DeckSequence place, Reason reason, Player to, Player by) {
  RequireMayAct("SendtoDeck");
  return Send(cards.cards(), CauseOfMove(reason, by),
              {.location = LOCATION_DECK, .to = to, .order = place});
}

int Duel::SendtoExtraP(const Group& cards, Reason reason, Player to) {
  RequireMayAct("SendtoExtraP");
  return Send(cards.cards(), CauseOfMove(reason), {.location = LOCATION_EXTRA, .to = to});
}

int Duel::DiscardHand(Player player, const Filter& filter, int min, int max, Reason reason,
                      const Group& except) {
  RequireMayAct("DiscardHand");
  Group hand = (Group(Pile(player, LOCATION_HAND)) - except).Filter(filter);
  // Storing an empty group keeps GetOperatedGroup from returning the cards of an earlier move.
  if (hand.empty()) return SetOperated({});
  // A hint that was set beforehand is kept; this one only fills the gap.
  if (game().selection_hint[player] == STRING_NONE) {
    Hint(HINT_SELECTMSG, player, reason & REASON_DISCARD ? HINTMSG_DISCARD : HINTMSG_TOGRAVE);
  }
  Group chosen = hand.Select(player, min, max);
  return SendtoGrave(chosen, reason);
}
