/*
 * Keeps the counters on cards: each kind a card holds is one entry in its state, with a count and
 * how many of those are fragile, meaning lost when the card is negated. Permits and limits are
 * effects registered on the card, which adding consults before it writes. Removal, from one card
 * or across the field, first asks how many counters can be taken and then goes through one shared
 * step that keeps count and fragile in line and drops emptied entries.
 */
#include "counters.h"

#include <algorithm>
#include <cstdio>

#include "log.h"
#include "piles.h"

using namespace engine;

namespace {

// "1 counter of kind 0x1002", "3 counters of kind 0x1f"
std::string CountersOf(int count, CounterKind kind) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%#x", static_cast<unsigned>(+kind));
  return std::to_string(count) + (count == 1 ? " counter" : " counters") + " of kind " + hex;
}

constexpr int kNeedsNoPermit = 0x1000;
// The limit that holds when no effect sets a lower one.
constexpr int kMostCounters = 0xffff;
// Plus a kind: the value is the most counters of that kind that the card can hold.
constexpr EffectCode kCounterLimit{+EFFECT_COUNTER_PERMIT + 0x10000};

// Strips the flag, so that a kind named with or without COUNTER_NEED_ENABLE finds the same entry,
// permit and limit.
CounterKind Bare(CounterKind kind) { return CounterKind(kind & (COUNTER_NEED_ENABLE - 1)); }

// The pointer leads into the card's own list, so it is void once an entry is added or erased.
CardState::Counters* Find(Card card, CounterKind kind) {
  for (CardState::Counters& held : card->counters) {
    if (held.kind == Bare(kind)) return &held;
  }
  return nullptr;
}

bool IsPermittedHere(Card card, CounterKind kind) {
  if (!card.IsOnField() || !card.IsFaceup()) return false;
  if ((kind & COUNTER_NEED_ENABLE) && card.IsDisabled()) return false;
  if (kind & kNeedsNoPermit) return true;
  for (Effect permit : EffectsOn(card, EFFECT_COUNTER_PERMIT + Bare(kind))) {
    // A permit's value is the places where it holds; one for the Monster Zone does nothing while
    // the card is elsewhere.
    if (card.IsLocation(ValueOf(permit, card).As<Location>())) return true;
  }
  return false;
}

int RoomFor(Card card, CounterKind kind) {
  int limit = kMostCounters;
  for (Effect effect : EffectsOn(card, kCounterLimit + Bare(kind))) {
    // The lowest limit wins.
    limit = std::min(limit, ValueOf(effect, card).Int());
  }
  // Negative when a limit is below what is already held: limit 3 with 5 held gives -2, so callers
  // must not take it for a count.
  return limit - card.GetCounter(kind);
}

int Removable(Card card, CounterKind kind, Reason reason) {
  int held = card.GetCounter(kind);
  // Resistance matters only to removal by an effect; for another reason, such as a cost, the whole
  // count is available.
  return held > 0 && (reason & REASON_EFFECT) && ResistsActor(card) ? 0 : held;
}

void DropEmptyKinds(Card card) {
  NoteWriteTo(card);
  std::erase_if(card->counters, [](const CardState::Counters& held) { return held.count == 0; });
}

// Takes off up to that many, the fragile ones first.
void TakeOff(Card card, CounterKind kind, int count) {
  CardState::Counters* held = Find(card, kind);
  if (!held) return;
  NoteWriteTo(card);
  // Callers may ask for more than the card holds.
  count = std::min(count, held->count);
  held->count -= count;
  // From 5 counters with 2 fragile, taking 3 leaves 2 with none fragile.
  held->fragile = std::max(held->fragile - count, 0);
  // Must precede the clean-up, which may erase the entry that `held` points to.
  Log(card, " loses ", CountersOf(count, held->kind));
  DropEmptyKinds(card);
}

Cards CardsOnField(Player player, Side sides) {
  Cards cards;
  if (sides != Side::Opponent) CollectCards(player, LOCATION_ONFIELD, cards);
  if (sides != Side::You) CollectCards(player.Opponent(), LOCATION_ONFIELD, cards);
  return cards;
}

// The cards from which counters can be removed, and how many counters that makes.
struct Supply {
  Cards holders;
  int total = 0;
};

Supply SupplyOf(Player player, Side sides, CounterKind kind, Reason reason) {
  Supply supply;
  for (Card card : CardsOnField(player, sides)) {
    int count = Removable(card, kind, reason);
    if (count > 0) supply.holders.push_back(card);
    supply.total += count;
  }
  return supply;
}

void RegisterCounterRule(Card card, Code code, Number value) {
  Effect rule = Effect::CreateEffect(card).SetType(EFFECT_TYPE_SINGLE).SetCode(code);
  card.RegisterEffect(rule.SetValue(value.value), true);
}

}  // namespace

void engine::DropFragileCounters(Card card) {
  // Walks a copy, because TakeOff() erases emptied entries from the card's list.
  for (CardState::Counters held : std::vector(card->counters)) {
    if (held.fragile > 0) TakeOff(card, held.kind, held.fragile);
  }
}

// ---- On one card

void Card::EnableCounterPermit(CounterKind kind, Location range) const {
  // The default follows the printed type, so a monster card gets the Monster Zone even while it is
  // treated as a Spell.
  if (!range) range = IsMonsterCard() ? LOCATION_MZONE : LOCATION_SZONE;
  RegisterCounterRule(*this, EFFECT_COUNTER_PERMIT + Bare(kind), range);
}

void Card::SetCounterLimit(CounterKind kind, int limit) const {
  RegisterCounterRule(*this, kCounterLimit + Bare(kind), limit);
}

int Card::GetCounter(CounterKind kind) const {
  const CardState::Counters* held = Find(*this, kind);
  return held ? held->count : 0;
}

bool Card::HasCounter(CounterKind kind) const { return GetCounter(kind) > 0; }

bool Card::IsCanAddCounter(CounterKind kind, int count) const {
  // Asks for room for the full count, whereas AddCounter() places what fits: with limit 5 and 3
  // held, 4 more is refused here, but there 2 are added.
  return IsPermittedHere(*this, kind) && count <= RoomFor(*this, kind);
}

bool Card::AddCounter(CounterKind kind, int count) const {
  RequireMayAct("AddCounter");
  if (!IsPermittedHere(*this, kind) || ResistsActor(*this)) return false;
  count = std::min(count, RoomFor(*this, kind));
  if (count <= 0) return false;
  NoteWriteTo(*this);
  if (!Find(*this, kind)) (*this)->counters.push_back({Bare(kind), 0, 0});
  // Looked up after the push, which can move the entries.
  CardState::Counters& held = *Find(*this, kind);
  held.count += count;
  // Counters that needed a permit, or an unnegated card, go when the card is negated; the rest
  // stay.
  if ((kind & COUNTER_NEED_ENABLE) || !(kind & kNeedsNoPermit)) held.fragile += count;
  Log(*this, " gains ", CountersOf(count, held.kind));
  return true;
}

bool Card::IsCanRemoveCounter(Player, CounterKind kind, int count, Reason reason) const {
  return Removable(*this, kind, reason) >= count;
}

bool Card::RemoveCounter(Player player, CounterKind kind, int count, Reason reason) const {
  RequireMayAct("RemoveCounter");
  if (count <= 0 || !IsCanRemoveCounter(player, kind, count, reason)) return false;
  TakeOff(*this, kind, count);
  return true;
}

// ---- On the field

int Duel::GetCounter(Player player, Side sides, CounterKind kind) {
  // REASON_NONE leaves resistance out, so this is the full number held.
  return SupplyOf(player, sides, kind, REASON_NONE).total;
}

bool Duel::IsCanAddCounter(Player, CounterKind kind, int count, Card card) {
  // Any permit will do here: its range, and the card's place and face, are not looked at.
  bool permitted =
      (kind & kNeedsNoPermit) || FirstEffectOn(card, EFFECT_COUNTER_PERMIT + Bare(kind));
  return permitted && count <= RoomFor(card, kind);
}

bool Duel::IsCanRemoveCounter(Player player, Side sides, CounterKind kind, int count,
                              Reason reason) {
  return SupplyOf(player, sides, kind, reason).total >= count;
}

// The player picks a card for each counter, for as long as the picks make a difference.
bool Duel::RemoveCounter(Player player, Side sides, CounterKind kind, int count, Reason reason) {
  RequireMayAct("RemoveCounter");
  if (count <= 0 || !IsCanRemoveCounter(player, sides, kind, count, reason)) return false;
  for (; count > 0; --count) {
    // Counted anew each time, as the last pick may have emptied a card.
    Supply supply = SupplyOf(player, sides, kind, reason);
    // With 2 on one card and 1 on another, removing 3 takes all without asking; removing 2 needs a
    // pick.
    if (supply.holders.size() <= 1 || supply.total <= count) {
      for (Card card : supply.holders) TakeOff(card, kind, count);
      break;
    }
    Hint(HINT_SELECTMSG, player, HINTMSG_COUNTER);
    TakeOff(Group(supply.holders).Select(player).GetFirst(), kind, 1);
  }
  return true;
}
