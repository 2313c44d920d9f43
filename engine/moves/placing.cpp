/*
 * Puts cards on the field without a summon and brings temporarily banished cards back to it. Both
 * public methods turn a location into a kind of zone, get a Place with a usable sequence, settle
 * its position and pass it to PlaceOnField, which sets the cause before the shared relocation code
 * reads it. The card does not enter the field until a zone has been found. The events of the move
 * wait for the FlushEvents at the end, when the card's flags are in order.
 */
#include "placing.h"

#include "chain_links.h"
#include "game.h"
#include "log.h"
#include "piles.h"
#include "positions.h"
#include "zones.h"

namespace engine {
namespace {

bool IsOldZoneFree(Card card, Location kind, Zones zones) {
  const Place left = card->previous;
  const Player player = left.controler;
  // The card is on its way: a zone that is locked only while it is banished is open to it.
  const WrittenWithin written(card);
  const ScopedValue on_its_way(card->place.location, LOCATION_NONE);
  Zones free = FreeZones(player, kind, card, {.user = player, .zones = zones});
  if (kind == LOCATION_MZONE && !IsMainZone(left.sequence)) {
    bool holds_other = static_cast<bool>(Slot(player, kind, OtherExtraZone(left.sequence)));
    // The Extra Monster Zone that the card left counts only while its player does not hold the
    // other one. The mask may add both bits, but the return below tests just the old zone.
    if (!holds_other && IsZoneOpen(player, kind, left.sequence)) free |= zones & ZONES_EMZ;
  }
  return free & ZoneBit(left.location, left.sequence);
}

// The zone that the card left if it can be used, or else one that its controller picks.
std::optional<Place> PlaceToReturnTo(Card card, Zones zones) {
  const Place left = card->previous;
  // A Pendulum Zone is stored as LOCATION_SZONE plus a flag, so ZoneKindFor could not tell it from
  // an ordinary Spell & Trap Zone.
  Location kind = left.pendulum_zone ? LOCATION_PZONE : ZoneKindFor(card, left.location);
  if (IsOldZoneFree(card, kind, zones)) return left;
  return MakeRoom(card, left.controler, left.controler, kind, zones);
}

}  // namespace

Location ZoneKindFor(Card card, Location location) {
  if (location & (LOCATION_MZONE | LOCATION_MMZONE)) return LOCATION_MZONE;
  if (location == LOCATION_PZONE || location == LOCATION_FZONE) return location;
  if (!(location & (LOCATION_SZONE | LOCATION_STZONE))) ThrowScriptError("a zone was expected");
  return card->printed.type & TYPE_FIELD ? LOCATION_FZONE : LOCATION_SZONE;
}

std::optional<Place> MakeRoom(Card card, Player chooser, Player player, Location kind,
                              Zones zones) {
  // This has to come before the choice, or the old Field Spell would still occupy the only zone on
  // offer.
  if (kind == LOCATION_FZONE) VacateFieldZone(player);
  int sequence = ChooseZone(chooser, player, kind, card, zones);
  if (sequence < 0) return {};
  return Place{.controler = player,
               .location = kind == LOCATION_MZONE ? LOCATION_MZONE : LOCATION_SZONE,
               .sequence = sequence,
               .pendulum_zone = kind == LOCATION_PZONE};
}

void PlaceOnField(Card card, const Place& place, Player mover, bool enabled) {
  NoteWriteTo(card);
  card->cause = CauseOfActor();
  card->cause.player = mover;
  Relocate(card, place);
  // Set after the move, because a card that was already on the field loses STATUS_EFFECT_ENABLED
  // when it changes rows, and IsFaceup must see the new position.
  card.SetStatus(STATUS_EFFECT_ENABLED, enabled && card.IsFaceup());
  if (card.IsFacedown() && place.location == LOCATION_SZONE) card.SetStatus(STATUS_SET_TURN, true);
}

}  // namespace engine

using namespace engine;

bool Duel::MoveToField(Card card, Player mover, const Placement& placement) {
  RequireMayAct("MoveToField");
  if (card->forbidden || (card.IsOnField() && ResistsActor(card))) return false;
  Player player = RealOr(placement.to, mover);
  Location kind = ZoneKindFor(card, placement.location);
  // Without this test MakeRoom would clear the zone of the very card that is to be placed there.
  if (kind == LOCATION_FZONE && card == GetFieldCard(player, LOCATION_FZONE, 0)) return false;
  auto place = MakeRoom(card, mover, player, kind, placement.zones);
  if (!place) return false;
  Position allowed = card->printed.type & TYPE_LINK ? POS_FACEUP_ATTACK : placement.position;
  place->position =
      kind == LOCATION_MZONE ? SelectPosition(mover, card, allowed) : FaceOf(placement.position);
  Log(mover, " places ", card, " in ", kind, " of ", player);
  PlaceOnField(card, *place, mover, placement.enabled);
  // Like an activated Equip Spell, it stays beyond the chain only if it finds a monster.
  if (card->printed.type & TYPE_EQUIP) ConfirmLeaving(card);
  FlushEvents();
  return true;
}

bool Duel::ReturnToField(Card card, Position position, Zones zones) {
  RequireMayAct("ReturnToField");
  if (card->place.location != LOCATION_REMOVED || !(card->cause.reason & REASON_TEMPORARY) ||
      !(card->previous.location & LOCATION_ONFIELD)) {
    return false;
  }
  // A copy, since the move overwrites `previous`, and the old position and controller are needed
  // after that.
  Place left = card->previous;
  auto place = PlaceToReturnTo(card, zones);
  if (!place) {
    Acting rule({}, PLAYER_NONE);
    SendtoGrave(card, REASON_RULE | REASON_RETURN);
    return false;
  }
  place->position = left.position;
  if (position) {
    bool monster = left.location == LOCATION_MZONE;
    place->position = monster ? SelectPosition(left.controler, card, position) : FaceOf(position);
  }
  Log(card, " returns to the field");
  // Arrival in a monster zone resets home_controler to PLAYER_NONE, so the value is carried across
  // the move by hand.
  Player home = card->home_controler;
  PlaceOnField(card, *place, left.controler);
  NoteWriteTo(card);
  card->home_controler = home;
  NoteMonsterChange();
  if (card.IsFaceup() && card.IsEquipSpell()) {
    // The move has just given the card a new real_field_id, so this must be read after
    // PlaceOnField.
    card->lost_target_as = card->real_field_id;
    NoteEquipChange();
  }
  FlushEvents();
  return true;
}
