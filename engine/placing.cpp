// Putting cards on the field without a summon, Setting Spells and Traps, and changing zones.
#include <algorithm>

#include "chain_links.h"
#include "choices.h"
#include "game.h"
#include "locks.h"
#include "log.h"
#include "piles.h"
#include "zones.h"

namespace engine {
namespace {

// Brings a card to a zone in steps: ZoneKindFor names the kind of zone, MakeRoom has a player pick
// one, the caller fills in the position, and Arrive moves the card there with the running effect
// as the cause. MoveToField, ReturnToField and SetOne are built on these steps. MoveSequence and
// SwapSequence stay within a row and change only the zone number through MoveInRow, while
// ShuffleRow rewrites places and slots directly. The Duel methods call RequireMayAct before
// anything else, and those that relocate cards on the field run FlushEvents once the cards are in
// place.
Position FaceOf(Position position) { return position & POS_FACEUP ? POS_FACEUP : POS_FACEDOWN; }

// The kind of zone that a card takes when it is sent to `location`.
Location ZoneKindFor(Card card, Location location) {
  if (location & (LOCATION_MZONE | LOCATION_MMZONE)) return LOCATION_MZONE;
  if (location == LOCATION_PZONE || location == LOCATION_FZONE) return location;
  if (!(location & (LOCATION_SZONE | LOCATION_STZONE))) ThrowScriptError("a zone was expected");
  // A Field Spell sent to LOCATION_SZONE gets LOCATION_FZONE, so callers need not look at the
  // card's type first.
  return card->printed.type & TYPE_FIELD ? LOCATION_FZONE : LOCATION_SZONE;
}

// The place that `chooser` picks, once a Field Spell that is in the way has gone.
std::optional<Place> MakeRoom(Card card, Player chooser, Player player, Location kind,
                              Zones zones) {
  // This clears the zone at once, before a zone is chosen. MakeRoom therefore changes the field,
  // and checks that could refuse the card belong before it.
  if (kind == LOCATION_FZONE) VacateFieldZone(player);
  int sequence = ChooseZone(chooser, player, kind, card, zones);
  if (sequence < 0) return {};
  // Field and Pendulum Zones are stored as LOCATION_SZONE; the sequence and the pendulum_zone flag
  // tell them apart. The position is left for the caller to fill in.
  return Place{.controler = player,
               .location = kind == LOCATION_MZONE ? LOCATION_MZONE : LOCATION_SZONE,
               .sequence = sequence,
               .pendulum_zone = kind == LOCATION_PZONE};
}

// The cause is written before Relocate, so the move already happens under it. `mover` replaces the
// acting player as the one responsible. The statuses follow the move because they depend on the
// position that the card has by then: a face-down card is not enabled even when `enabled` is true.
void Arrive(Card card, const Place& place, Player mover, bool enabled = true) {
  card->cause = CauseOfActor();
  card->cause.player = mover;
  Relocate(card, place);
  card.SetStatus(STATUS_EFFECT_ENABLED, enabled && card.IsFaceup());
  if (card.IsFacedown() && place.location == LOCATION_SZONE) card.SetStatus(STATUS_SET_TURN, true);
}

// ---- Setting

bool MaySet(Player player, Card card) {
  if (card->forbidden) return false;
  bool spell_or_trap = card->printed.type & (TYPE_SPELL | TYPE_TRAP);
  // A monster passes only with an EFFECT_MONSTER_SSET effect on it.
  if (!spell_or_trap && !FirstEffectOn(card, EFFECT_MONSTER_SSET)) return false;
  if (card->place.location == LOCATION_SZONE && card.IsFacedown()) return false;
  return !IsLocked(EFFECT_CANNOT_SSET, card, player);
}

bool LiesInSpellZoneOf(Card card, Player player) {
  return card->place.location == LOCATION_SZONE && card->place.controler == player;
}

// EFFECT_FLAG_SET_AVAILABLE lets the type hold while the card is face-down, and
// EFFECT_FLAG_IGNORE_IMMUNE lets it hold on a card that is unaffected by effects.
void TreatAs(Card card, CardType type) {
  Attach(Effect::CreateEffect(card)
             .SetType(EFFECT_TYPE_SINGLE)
             .SetCode(EFFECT_CHANGE_TYPE)
             .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_SET_AVAILABLE |
                          EFFECT_FLAG_IGNORE_IMMUNE)
             .SetValue(type)
             .SetReset(RESET_EVENT | RESETS_STANDARD),
         card);
}

bool SetOne(Card card, Player setter, Player player) {
  // Resistance to the acting effect counts only for a card on the field; one in the hand or Deck
  // is not asked.
  if (!MaySet(setter, card) || (card.IsOnField() && ResistsActor(card))) return false;
  Effect as_spell = FirstEffectOn(card, EFFECT_MONSTER_SSET);
  CardType type = as_spell ? ValueOf(as_spell, card).As<CardType>() : TYPE_NONE;
  if (LiesInSpellZoneOf(card, player)) {
    card.CancelToGrave();
    TurnFaceDown(card);
  } else {
    auto place = MakeRoom(card, setter, player, ZoneKindFor(card, LOCATION_SZONE), ZONES_ALL);
    if (!place) return false;
    if (card->place.location == LOCATION_SZONE) TurnFaceDown(card);
    place->position = POS_FACEDOWN;
    Arrive(card, *place, setter);
  }
  if (type) TreatAs(card, type);
  Log(setter, " Sets ", card);
  return true;
}

// ---- Coming back

bool IsOldZoneFree(Card card, Location kind, Zones zones) {
  const Place left = card->previous;
  const Player player = left.controler;
  // The card is on its way: a zone that is locked only while it is banished is open to it.
  const ScopedValue on_its_way(card->place.location, LOCATION_NONE);
  Zones free = FreeZones(player, kind, card, {.user = player, .zones = zones});
  // An Extra Monster Zone is judged apart from the free zones found above. It is open to the card
  // only if the player holds nothing in the other one. Both Extra Monster Zone bits may be added
  // here, but the return line tests just the bit of the zone that was left.
  if (kind == LOCATION_MZONE && !IsMainZone(left.sequence)) {
    bool holds_other = static_cast<bool>(Slot(player, kind, OtherExtraZone(left.sequence)));
    if (!holds_other && IsZoneOpen(player, kind, left.sequence)) free |= zones & ZONES_EMZ;
  }
  return free & ZoneBit(left.location, left.sequence);
}

// The zone that the card left if it can be used, or else one that its controller picks.
std::optional<Place> PlaceToReturnTo(Card card, Zones zones) {
  const Place left = card->previous;
  // A Pendulum Zone is remembered by its flag, since its stored location is LOCATION_SZONE.
  Location kind = left.pendulum_zone ? LOCATION_PZONE : ZoneKindFor(card, left.location);
  if (IsOldZoneFree(card, kind, zones)) return left;
  return MakeRoom(card, left.controler, left.controler, kind, zones);
}

// ---- Changing zones

Zones AdjacentZones(Card card) {
  auto [player, location, sequence, position, pendulum] = card->place;
  if (!(location & LOCATION_ONFIELD) || !IsMainZone(sequence)) return 0;
  Zones zones = 0;
  // Zone 2 looks at zones 1 and 3, while zone 0 has a neighbour on one side only. A card in an
  // Extra Monster Zone or off the field has left with 0 above.
  for (int next : {sequence - 1, sequence + 1}) {
    if (IsMainZone(next) && IsZoneOpen(player, location, next)) zones |= ZoneBit(location, next);
  }
  return zones;
}

void MoveInRow(Card card, int sequence) {
  Place place = card->place;
  place.sequence = sequence;
  // A card moved along its row no longer counts as lying in a Pendulum Zone.
  place.pendulum_zone = false;
  Relocate(card, place);
}

void ShuffleRow(const Group& cards, Player player, Location location) {
  Cards row;
  std::vector<Place> places;
  for (Card card : cards) {
    const Place& place = card->place;
    if (place.controler != player || place.location != location) continue;
    if (!IsMainZone(place.sequence)) continue;
    row.push_back(card);
    // Stores a copy, so the zones noted here stay as they were while the cards' own places are
    // rewritten below.
    places.push_back(place);
  }
  game().random.Shuffle(row);
  // The cards trade only the zones they held among themselves. With A in zone 1 and B in zone 3,
  // the shuffled order B, A puts B in 1 and A in 3. Place and slot must change together, or the
  // field would disagree with the card.
  for (std::size_t i = 0; i < row.size(); ++i) {
    row[i]->place.sequence = places[i].sequence;
    Slot(player, location, places[i].sequence) = row[i];
  }
}

}  // namespace

void ReturnTrapMonster(Card card, Position position) {
  Player player = card->place.controler;
  Zones free = FreeZones(player, LOCATION_SZONE, card, {.user = player}, card);
  // With no zone left the card goes to the Graveyard by rule, so neither an effect nor a player
  // acts while it is sent.
  if (!free) {
    Acting rule({}, PLAYER_NONE);
    Duel::SendtoGrave(card, REASON_RULE);
    return;
  }
  // Zero when the zone it held before is taken. If last_spell_zone is 3 and that zone is free, the
  // card returns there without a question, unless the duel's rules have the player choose.
  Zones own = free & ZoneBit(LOCATION_SZONE, card->last_spell_zone);
  bool held = own && !game().Has(DUEL_TRAP_MONSTERS_NOT_USE_ZONE);
  int sequence = SequenceOf(held ? own : AskZone(player, card, free));
  Log(card, " goes back to the Spell & Trap Zone");
  Arrive(card, {player, LOCATION_SZONE, sequence, position}, player);
}

}  // namespace engine

using namespace engine;

bool Duel::MoveToField(Card card, Player mover, const Placement& placement) {
  RequireMayAct("MoveToField");
  if (card->forbidden || (card.IsOnField() && ResistsActor(card))) return false;
  Player player = RealOr(placement.to, mover);
  Location kind = ZoneKindFor(card, placement.location);
  // Without this, MakeRoom would clear the Field Zone of the very card that is to be placed there.
  if (kind == LOCATION_FZONE && card == GetFieldCard(player, LOCATION_FZONE, 0)) return false;
  auto place = MakeRoom(card, mover, player, kind, placement.zones);
  if (!place) return false;
  // A Link Monster has no Defense Position and cannot be face-down, whatever the placement asks
  // for.
  Position allowed = card->printed.type & TYPE_LINK ? POS_FACEUP_ATTACK : placement.position;
  place->position =
      kind == LOCATION_MZONE ? SelectPosition(mover, card, allowed) : FaceOf(placement.position);
  Log(mover, " places ", card, " in ", kind, " of ", player);
  Arrive(card, *place, mover, placement.enabled);
  // Like an activated Equip Spell, it stays beyond the chain only if it finds a monster.
  if (card->printed.type & TYPE_EQUIP) ConfirmLeaving(card);
  FlushEvents();
  return true;
}

bool Duel::ReturnToField(Card card, Position position, Zones zones) {
  RequireMayAct("ReturnToField");
  // Only a card banished temporarily, and from the field, has a place to come back to.
  if (card->place.location != LOCATION_REMOVED || !(card->cause.reason & REASON_TEMPORARY) ||
      !(card->previous.location & LOCATION_ONFIELD)) {
    return false;
  }
  // A copy, because the move below gives the card a new previous place.
  Place left = card->previous;
  auto place = PlaceToReturnTo(card, zones);
  if (!place) {
    Acting rule({}, PLAYER_NONE);
    SendtoGrave(card, REASON_RULE | REASON_RETURN);
    return false;
  }
  place->position = left.position;
  // A position of zero keeps the one the card had when it left.
  if (position) {
    bool monster = left.location == LOCATION_MZONE;
    place->position = monster ? SelectPosition(left.controler, card, position) : FaceOf(position);
  }
  Log(card, " returns to the field");
  Player home = card->home_controler;
  Arrive(card, *place, left.controler);
  // Coming back does not change the home controller: the value from before the move is restored.
  card->home_controler = home;
  // Must follow Arrive, so that the mark carries the id of this stay on the field and not of an
  // earlier one.
  if (card.IsFaceup() && card.IsEquipSpell()) card->lost_target_as = card->real_field_id;
  FlushEvents();
  return true;
}

int Duel::SSet(Player player, const Group& cards, Player to, bool confirm) {
  RequireMayAct("SSet");
  Cards set;
  for (Card card : cards.Clone()) {
    if (SetOne(card, player, to.IsReal() ? to : player)) set.push_back(card);
  }
  Effect effect = game().actor.effect;
  // When nothing was Set there is no event, but the empty result still becomes the operated group.
  if (!set.empty()) {
    if (effect && confirm) ConfirmCards(player.Opponent(), Group(set));
    Acting setter(effect, player);
    RaiseAboutActor(set, EVENT_SSET);
    FlushEvents();
  }
  return SetOperated(set);
}

bool Card::IsSSetable() const { return IsSSetable(false); }

bool Card::IsSSetable(bool ignore_zone, Player player) const {
  if (!player.IsReal()) player = ActingPlayerOr(GetControler());
  if (!MaySet(player, *this)) return false;
  // A Field Spell needs no free zone, since MakeRoom clears the one it goes to.
  return ignore_zone || ((*this)->printed.type & TYPE_FIELD) || LiesInSpellZoneOf(*this, player) ||
         FreeZones(player, LOCATION_SZONE, *this, {.user = player});
}

bool Duel::MoveSequence(Card card, int sequence) {
  RequireMayAct("MoveSequence");
  Place place = card->place;
  if (place.location == LOCATION_DECK) {
    // In the Deck any sequence other than SEQ_DECKTOP means the bottom.
    if (sequence == SEQ_DECKTOP) {
      MoveToDeckTop(card);
    } else {
      MoveToDeckBottom(card);
    }
    return true;
  }
  if (!(place.location & LOCATION_ONFIELD)) return false;
  if (place.location == LOCATION_SZONE && (place.sequence == kFieldZone || !IsMainZone(sequence)))
    return false;
  if (!IsZoneOpen(place.controler, place.location, sequence)) return false;
  Log(card, " moves to zone ", sequence);
  MoveInRow(card, sequence);
  FlushEvents();
  return true;
}

bool Duel::SwapSequence(Card a, Card b) {
  RequireMayAct("SwapSequence");
  // Both places are copied first, because moving `a` changes the place that `b` is to take.
  Place first = a->place, second = b->place;
  if (a == b || !(first.location & LOCATION_ONFIELD) || first.location != second.location ||
      first.controler != second.controler) {
    return false;
  }
  // Testing the higher number covers both: for zones 1 and 3 it tests 3.
  if (first.location == LOCATION_SZONE && !IsMainZone(std::max(first.sequence, second.sequence)))
    return false;
  if (ResistsActor(a) || ResistsActor(b)) return false;
  Log(a, " and ", b, " swap zones");
  MoveInRow(a, second.sequence);
  MoveInRow(b, first.sequence);
  FlushEvents();
  return true;
}

void Duel::ShuffleSetCard(const Group& cards) {
  RequireMayAct("ShuffleSetCard");
  Log(cards, " are shuffled among their zones");
  for (Player player : BOTH_PLAYERS) {
    // Each row of each player is shuffled by itself, so no card changes its controller or its side
    // of the field.
    for (Location row : {LOCATION_MZONE, LOCATION_SZONE}) ShuffleRow(cards, player, row);
  }
}

bool Card::CheckAdjacent() const { return AdjacentZones(*this) != 0; }

void Card::MoveAdjacent(Player player) const {
  RequireMayAct("MoveAdjacent");
  Zones zones = AdjacentZones(*this);
  if (!zones) return;
  Player chooser = player.IsReal() ? player : GetControler();
  Location row = GetLocation();
  // The mask is written from the controller's side. For a chooser on the other side these are the
  // opponent's zones, whose bits lie kOpponentShift higher.
  if (!IsControler(chooser)) zones <<= kOpponentShift;
  Duel::Hint(HINT_SELECTMSG, chooser, HINTMSG_TOZONE);
  // SelectDisableField takes the zones that may not be picked, hence the inverted mask.
  Duel::MoveSequence(*this, SequenceOf(Duel::SelectDisableField(chooser, 1, row, row, ~zones)));
}
