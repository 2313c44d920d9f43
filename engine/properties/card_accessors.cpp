// Where a card is and was, why it moved, and its status and marks.
#include "log.h"
#include "piles.h"

using namespace engine;

namespace {

// Reading a card here is not always free of side effects. GetControler and getters such as
// GetReason first report the read through NoteControlerRead or NotePastRead, and the id getters
// mark the card as read. Tests such as IsControler and IsReason go through those getters, so they
// report as well. LiesIn answers location questions for present and previous places alike, and
// SetStatus and SetTurnCounter note the change before they write.
bool LiesIn(const Place& place, Location places) {
  if (place.location & places) return true;
  // The stored location is coarse. A monster in a Main Monster Zone has LOCATION_MZONE, so a
  // question about LOCATION_MMZONE fails above and is answered here from the zone itself.
  return (place.location & LOCATION_ONFIELD) && (LocationsOf(place) & places);
}

// The words end in a space because the value follows directly in the log line.
const char* HintName(CardHint kind) {
  switch (kind) {
    case CHINT_CARD:
      return "card ";
    case CHINT_ATTRIBUTE:
      return "attribute ";
    case CHINT_RACE:
      return "race ";
    default:
      return "number ";
  }
}

}  // namespace

// ---- Place

Player Card::GetOwner() const { return (*this)->owner; }
Player Card::GetControler() const {
  NoteControlerRead(*this);
  return (*this)->place.controler;
}
Location Card::GetLocation() const { return (*this)->place.location; }
int Card::GetSequence() const { return (*this)->place.sequence; }
Position Card::GetPosition() const { return (*this)->place.position; }
int Card::GetFieldID() const {
  // Reading an id changes the card, as it sets ids_read, so the first read is noted as a write.
  // Later reads change nothing and note nothing.
  if (!(*this)->ids_read) NoteWriteTo(*this);
  (*this)->ids_read = true;
  return (*this)->field_id;
}
int Card::GetRealFieldID() const {
  // Shares ids_read with GetFieldID, so whichever of the two is called first does the noting.
  if (!(*this)->ids_read) NoteWriteTo(*this);
  (*this)->ids_read = true;
  return (*this)->real_field_id;
}
int Card::GetTurnID() const { return (*this)->turn_id; }

bool Card::IsOwner(Player player) const { return GetOwner() == player; }
bool Card::IsControler(Player player) const { return GetControler() == player; }
// Goes through LiesIn and not GetLocation, so that finer locations such as LOCATION_PZONE work
// too.
bool Card::IsLocation(Location location) const { return LiesIn((*this)->place, location); }
bool Card::IsSequence(AnyOf<int> sequences) const { return sequences.Has(GetSequence()); }
// True when any of the asked positions fits: a face-up Attack Position monster passes for
// POS_FACEUP as well as for POS_ATTACK.
bool Card::IsPosition(Position position) const { return GetPosition() & position; }
bool Card::IsOnField() const { return GetLocation() & LOCATION_ONFIELD; }
bool Card::IsFaceup() const { return IsPosition(POS_FACEUP); }
bool Card::IsFacedown() const { return IsPosition(POS_FACEDOWN); }
bool Card::IsAttackPos() const { return IsPosition(POS_ATTACK); }
bool Card::IsDefensePos() const { return IsPosition(POS_DEFENSE); }
bool Card::IsInMainMZone() const { return IsLocation(LOCATION_MMZONE); }
// The zone is tested first, so the controller is read, and reported, only for a card that lies
// there.
bool Card::IsInMainMZone(Player player) const { return IsInMainMZone() && IsControler(player); }
bool Card::IsInExtraMZone() const { return IsLocation(LOCATION_EMZONE); }
bool Card::IsInExtraMZone(Player player) const { return IsInExtraMZone() && IsControler(player); }

bool Card::IsPublic() const {
  // A card in the hand is shown while it is being activated.
  if (IsFaceup() || (IsLocation(LOCATION_HAND) && IsStatus(STATUS_CHAINING))) return true;
  // With EFFECT_REVERSE_DECK only the top card is public. The top has the highest sequence: 39 in
  // a Deck of 40. The controller is taken from the place directly, so no read is reported.
  if (IsLocation(LOCATION_DECK) && FirstEffectOn((*this)->place.controler, EFFECT_REVERSE_DECK) &&
      GetSequence() == Duel::GetFieldGroupCount((*this)->place.controler, LOCATION_DECK) - 1) {
    return true;
  }
  return static_cast<bool>(FirstEffectOn(*this, EFFECT_PUBLIC));
}

// ---- Before its last move

Player Card::GetPreviousControler() const {
  NotePastRead(*this, Past::kPreviousControler);
  return (*this)->previous.controler;
}
Location Card::GetPreviousLocation() const {
  NotePastRead(*this, Past::kPreviousPlace);
  return (*this)->previous.location;
}
int Card::GetPreviousSequence() const {
  NotePastRead(*this, Past::kPreviousPlace);
  return (*this)->previous.sequence;
}
Position Card::GetPreviousPosition() const {
  NotePastRead(*this, Past::kPreviousPosition);
  return (*this)->previous.position;
}
// This and the getters below it answer from the snapshot in previous_on_field and report no read
// of the past.
Passcode Card::GetPreviousCodeOnField() const { return (*this)->previous_on_field.code; }
CardType Card::GetPreviousTypeOnField() const { return (*this)->previous_on_field.type; }
Attribute Card::GetPreviousAttributeOnField() const { return (*this)->previous_on_field.attribute; }
Race Card::GetPreviousRaceOnField() const { return (*this)->previous_on_field.race; }
int Card::GetPreviousLevelOnField() const { return (*this)->previous_on_field.level; }
int Card::GetPreviousRankOnField() const { return (*this)->previous_on_field.rank; }
int Card::GetPreviousAttackOnField() const { return (*this)->previous_on_field.attack; }
int Card::GetPreviousDefenseOnField() const { return (*this)->previous_on_field.defense; }

bool Card::IsPreviousControler(Player player) const { return GetPreviousControler() == player; }
bool Card::IsPreviousLocation(Location location) const {
  // Reports the read itself, because LiesIn needs the whole previous place and not just the
  // location that the getter gives.
  NotePastRead(*this, Past::kPreviousPlace);
  return LiesIn((*this)->previous, location);
}
bool Card::IsPreviousPosition(Position position) const { return GetPreviousPosition() & position; }
bool Card::IsPreviousTypeOnField(CardType type) const { return GetPreviousTypeOnField() & type; }
bool Card::IsPreviousRaceOnField(Race race) const { return GetPreviousRaceOnField() & race; }

bool Card::IsPreviousAttributeOnField(Attribute attribute) const {
  return GetPreviousAttributeOnField() & attribute;
}

// ---- Why it moved

Reason Card::GetReason() const {
  NotePastRead(*this, Past::kReason);
  return (*this)->cause.reason;
}
Card Card::GetReasonCard() const {
  NotePastRead(*this, Past::kReasonCard);
  return (*this)->cause.card;
}
Effect Card::GetReasonEffect() const {
  NotePastRead(*this, Past::kReasonEffect);
  return (*this)->cause.effect;
}
Player Card::GetReasonPlayer() const {
  NotePastRead(*this, Past::kReasonPlayer);
  return (*this)->cause.player;
}
// One shared bit is enough, so a question with several reasons asks for any of them.
bool Card::IsReason(Reason reason) const { return GetReason() & reason; }
// An empty card never matches, not even when the move had no reason card.
bool Card::IsReasonCard(Card card) const { return card && GetReasonCard() == card; }
bool Card::IsReasonPlayer(Player player) const { return GetReasonPlayer() == player; }

// ---- Status and marks

bool Card::IsStatus(Status status) const { return (*this)->status & status; }

void Card::SetStatus(Status status, bool on) const {
  game().NoteChange();
  NoteWriteTo(*this);
  Status& held = (*this)->status;
  // Only the given bits change. From 0101, switching 0010 on gives 0111, and then switching 0100
  // off gives 0011.
  held = on ? held | status : held & ~status;
}

int Card::GetTurnCounter() const { return (*this)->turn_counter; }

void Card::SetTurnCounter(int turns) const {
  game().NoteChange();
  NoteWriteTo(*this);
  (*this)->turn_counter = turns;
  Log(*this, " has counted ", turns, " turns");
}

// Only writes to the log. The card's state stays the same, so no change is noted.
void Card::SetHint(CardHint kind, Number value) const {
  Log(*this, " is marked with ", HintName(kind), value.As<int>());
}
