// What a change of place does to a card.
#include <algorithm>

#include "equips.h"
#include "game.h"
#include "log.h"
#include "overlays.h"
#include "piles.h"
#include "resets.h"
#include "sending.h"

namespace engine {
namespace {

constexpr Status kStatusOnField = kArrivalStatus | STATUS_EFFECT_ENABLED | STATUS_BATTLE_DESTROYED |
                                  STATUS_LEAVE_CONFIRMED | STATUS_ACTIVATE_DISABLED |
                                  STATUS_ACT_FROM_HAND | STATUS_ATTACK_CANCELED | STATUS_NO_LEVEL;

bool IsField(Location location) { return (location & LOCATION_ONFIELD) != 0; }

// A change of controller between two monster zones also counts as staying: only the location is
// compared, not the player or sequence. Such a card keeps its ids, counters and effects.
bool StaysInItsRow(const Place& from, const Place& to) {
  return IsField(from.location) && from.location == to.location;
}

ResetFlags ResetOnArrival(Card card) {
  switch (card->place.location) {
    case LOCATION_HAND:
      return RESET_TOHAND;
    case LOCATION_DECK:
    case LOCATION_EXTRA:
      return RESET_TODECK;
    case LOCATION_GRAVE:
      return RESET_TOGRAVE;
    case LOCATION_REMOVED:
      return card->cause.reason & REASON_TEMPORARY ? RESET_TEMP_REMOVE : RESET_REMOVE;
    case LOCATION_OVERLAY:
      return RESET_OVERLAY;
    case LOCATION_MZONE:
    case LOCATION_SZONE:
      return RESET_TOFIELD;
    default:
      return RESET_NONE;
  }
}

ResetFlags ResetsOfMove(Card card) {
  Location from = card->previous.location;
  Location to = card->place.location;
  ResetFlags resets = ResetOnArrival(card);
  // From a monster zone to a Spell & Trap Zone gives RESET_TOFIELD, RESET_LEAVE and
  // RESET_MSCHANGE; the opposite way leaves out RESET_LEAVE; from a monster zone to the Graveyard
  // gives RESET_TOGRAVE and RESET_LEAVE.
  if (IsField(from) && to != LOCATION_MZONE) resets |= RESET_LEAVE;
  if (IsField(from) && IsField(to)) resets |= RESET_MSCHANGE;
  return resets;
}

// How a monster was summoned stays readable in the place that it leaves the field for.
void ForgetSummon(Card card) {
  NoteWriteTo(card);
  const Place& place = card->place;
  bool hidden = place.location & (LOCATION_HAND | LOCATION_DECK) ||
                (place.location == LOCATION_EXTRA && place.position & POS_FACEDOWN);
  // The mark survives in public places, so a monster in the Graveyard, banished or face-up in the
  // Extra Deck still counts as properly summoned.
  if (hidden) card->status &= ~STATUS_PROC_COMPLETE;
  if (place.location != LOCATION_MZONE) card->being_summoned = false;
  // The first move out of a monster zone stops here and keeps the summon data; the next move
  // clears it. Materials are spared when the card is entering a monster zone, because they may
  // belong to the summon under way.
  if (card->previous.location == LOCATION_MZONE) return;
  card->summon_type = SUMMON_TYPE_NONE;
  card->summon_location = LOCATION_NONE;
  card->summon_player = PLAYER_NONE;
  if (place.location != LOCATION_MZONE) card->materials.clear();
}

void ForgetFormerPlace(Card card) {
  NoteWriteTo(card);
  // Must be read before the next line replaces the id. Zero says that the card did not come from
  // the field.
  card->left_field_as = IsField(card->previous.location) ? card->real_field_id : 0;
  card->real_field_id = card->field_id = game().NextFieldId();
  card->ids_read = false;
  card->turn_id = game().turn.count;
  card->arrived_in = game().events.operation;
  card->destination = LOCATION_NONE;
  card->departing = false;
  card->status &= ~(STATUS_DISABLED | STATUS_DESTROY_CONFIRMED);
  card->effect_relations.clear();
  card->survivals.clear();
  card->counters.clear();
  // The ties of the former place are still there for the events of this move. The flag tells
  // CutTies that they have yet to be ended.
  card->keeps_ties = true;
  if (IsField(card->previous.location)) {
    card->status &= ~kStatusOnField;
    card->turn_counter = 0;
  }
  if (card->previous.location == LOCATION_MZONE) ForgetBattles(card);
  ForgetSummon(card);
  RenewCountsOf(card);
  // The resets read `previous`, `place` and the cause, so all three must be final by now.
  ResetByEvent(card, ResetsOfMove(card));
  EndRelationsOfFormerPlaces(card);
}

void NoteMonsterArrival(Card card) {
  NoteWriteTo(card);
  card->home_controler = PLAYER_NONE;
  NoteMonsterChange();
  card->last_spell_zone = card->previous.location == LOCATION_SZONE ? card->previous.sequence : 0;
}

void DropCountersAndTargets(Card card) {
  NoteWriteTo(card);
  card->counters.clear();
  while (!card->card_targets.empty()) card.CancelCardTarget(card->card_targets.back());
  while (!card->targeted_by.empty()) card->targeted_by.back().CancelCardTarget(card);
}

void NoteShufflesDue(Card card) {
  MoveState& moves = game().moves;
  // A drawn card calls for no shuffle of the Deck and is not listed among the cards added to the
  // hand.
  if (card->cause.reason & REASON_DRAW && card->place.location == LOCATION_HAND) return;
  bool left_deck =
      card->previous.location == LOCATION_DECK && card->place.location != LOCATION_DECK;
  if (left_deck && !moves.keep_deck_order) {
    moves.deck_due[card->previous.controler] = true;
  }
  if (card->place.location == LOCATION_HAND) moves.added_to_hand.push_back(card);
}

void DisposeOfMaterials(Card xyz) {
  // A copy, because moving a material away changes the monster's own list during the loop.
  Cards materials = xyz->overlays;
  for (Card material : materials) {
    NoteWriteTo(material);
    material->cause = {REASON_RULE | REASON_LOST_TARGET, PLAYER_NONE, {}, {}};
    // The empty route leads to the Graveyard unless a redirect applies. A material does not stand
    // on the field, so leave-field redirects do not touch it and a Pendulum material is not
    // diverted to the Extra Deck.
    ChangePlace(material, PlaceAt(material, FinalRoute(material, {})));
    Log(material, " goes from under ", xyz, " to ", material->place.location);
  }
  RaiseRelocation(materials);
  RaiseArrivals(materials);
}

// The monster that a card was equipped to can be read until the card's next move after the bond
// ended: from the moment that it leaves with its monster, or, when the monster went first, until
// the card has made the move that the loss brought.
void NotePreviousEquipTarget(Card card) {
  if (card->equip_target) {
    card->previous_equip_target = card->equip_target;
  } else if (!card->equip_ended_here) {
    card->previous_equip_target = {};
  }
  card->equip_ended_here = false;
}

}  // namespace

bool StandsOnField(Card card) { return IsField(card->place.location) && !card->being_summoned; }

// Has to run before the card moves. Dispatch calls it for a whole batch before the first card
// travels, so that no snapshot shows the effects of another card's departure.
void NoteStateOnField(Card card) {
  if (!IsField(card->place.location)) return;
  NoteWriteTo(card);
  card->previous_on_field = CardSnapshot::Of(card);
}

void ChangePlace(Card card, Place to, Card host) {
  // Ends what is left over from an earlier move whose ties were never cut, as with detached
  // materials. For a settled card this does nothing, and its present ties last through the move.
  CutTies(card);
  NoteWriteTo(card);
  if (!StaysInItsRow(card->place, to)) NotePreviousEquipTarget(card);
  // From here on `previous` describes the old place, so the checks that need the old `place` must
  // stand above.
  card->previous = card->place;
  // A monster whose summon was negated never was on the field.
  if (card->being_summoned && !IsField(to.location)) card->previous.location = LOCATION_NONE;
  card->previous_overlay_target = card->overlay_target;
  card->overlays_when_left = static_cast<int>(card->overlays.size());
  Put(card, to, host);
  // A shift within the row updates `previous` but is no new stay: ids, counters and relations
  // remain.
  if (StaysInItsRow(card->previous, to)) return;
  NoteWriteTo(card);
  if (to.location == LOCATION_MZONE) NoteMonsterArrival(card);
  // ForgetFormerPlace clears these flags only for cards from the field, which leaves out new cards
  // and negated summons.
  if (card->previous.location == LOCATION_NONE) card->status &= ~kStatusOnField;
  ForgetFormerPlace(card);
  NoteShufflesDue(card);
  if (!card->overlays.empty() && to.location != LOCATION_MZONE) DisposeOfMaterials(card);
}

Cards CutTies(Card card) {
  if (!card->keeps_ties) return {};
  NoteWriteTo(card);
  // Unequip changes the lists, so the loop and the caller work on a copy taken first.
  Cards equips = card->equips;
  if (card->equip_target) Unequip(card);
  for (Card equip : equips) Unequip(equip);
  card->keeps_ties = false;
  DropCountersAndTargets(card);
  return equips;
}

void RaiseRelocation(const Cards& cards) {
  Cards left_field;
  Cards left_grave;
  for (Card card : cards) {
    // Becoming Xyz material does not count as leaving the field.
    bool stays = card->place.location & (LOCATION_ONFIELD | LOCATION_OVERLAY);
    if (IsField(card->previous.location) && !stays) left_field.push_back(card);
    if (card->previous.location == LOCATION_GRAVE) left_grave.push_back(card);
  }
  RaiseAbout(left_field, EVENT_LEAVE_FIELD);
  RaiseAbout(left_grave, EVENT_LEAVE_GRAVE);
  RaiseAbout(cards, EVENT_MOVE);
  RaiseDetaching(cards);
}

void Relocate(Card card, Place to, Card host) {
  if (!StaysInItsRow(card->place, to)) NoteStateOnField(card);
  ChangePlace(card, to, host);
  // The ties end before the events are raised here, whereas a batch in Dispatch keeps them until
  // its events have been flushed.
  CutTies(card);
  RaiseRelocation({card});
}

}  // namespace engine
