/*
 * Keeps sets of cards as vectors in counted bodies, and recycles those bodies per thread. A change
 * in place edits the shared body, so every handle to it sees the result, while filtering,
 * splitting and the operators fill a fresh body. Several lists are filled without a duplicate
 * check, because their source is already a set; AddCard is where duplicates and empty cards are
 * turned away. Questions about values go through a Measure, and mostly reduce to one pass over the
 * cards.
 */
#include "group.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

#include "thread_end.h"

namespace {

// Lists longer than this are not kept with a body.
constexpr std::size_t kLargestSpare = 64;

// Copies the cards into a list that may have room for them already, which spares a call for the
// few cards that most groups hold.
void CopyInto(std::vector<Card>& into, const std::vector<Card>& cards) {
  // Appends, so the target must be empty, as a new or recycled body is.
  into.reserve(cards.size());
  for (Card card : cards) into.push_back(card);
}

}  // namespace

struct Group::Release {
  static void Spares(ThreadEnd&) {
    while (spare_count_ > 0) delete spares_[--spare_count_];
    // With no room left, a group dropped later on this thread has its body deleted by Drop instead
    // of stored.
    spare_room_ = 0;
  }
};

Group::Body* Group::NewBody() {
  static constinit thread_local ThreadEnd release(&Release::Spares);
  if (!release.armed()) {
    // Armed before room is opened, so that no body is kept without something to free it.
    release.Arm();
    spare_room_ = kMostSpares;
  }
  return new Body;
}

Group::Body* Group::Adopt(const Body& other) {
  Body* body = TakeBody();
  CopyInto(body->cards, other.cards);
  return body;
}

Group::Group(const std::vector<Card>& distinct_cards) : Group() {
  CopyInto(body_->cards, distinct_cards);
}

// The list handed in takes the body's empty one, which keeps its room.
Group::Group(std::vector<Card>&& distinct_cards) : Group() { body_->cards.swap(distinct_cards); }

// The copy adopts a body of this thread; after the swap its destructor gives up the handle on our
// old one.
Group& Group::AssignAdopted(const Group& other) {
  Group kept = other;
  std::swap(body_, kept.body_);
  return *this;
}

void Group::Drop(Body* body) {
  if (spare_count_ < spare_room_ && body->cards.capacity() <= kLargestSpare) {
    // Clearing keeps the capacity, which the next group to take this body reuses.
    body->cards.clear();
    spares_[spare_count_++] = body;
    return;
  }
  delete body;
}

Group Group::FromCards(std::initializer_list<Card> cards) {
  Group group;
  for (Card card : cards) group.AddCard(card);
  return group;
}

Group Group::Clone() const {
  Group copy;
  if (!empty()) CopyInto(copy.body_->cards, cards());
  return copy;
}

Card Group::operator[](int index) const {
  return index >= 0 && index < size() ? cards()[index] : Card();
}

bool Group::IsContains(Card card) const {
  return std::ranges::find(cards(), card) != cards().end();
}

bool Group::Includes(const Group& other) const {
  return std::ranges::all_of(other.cards(), [this](Card card) { return IsContains(card); });
}

// Order is ignored. Neither side holds duplicates, so equal sizes and inclusion one way are
// enough.
bool Group::Equal(const Group& other) const { return size() == other.size() && Includes(other); }

Group Group::AddCard(Card card) const {
  if (card && !IsContains(card)) body_->cards.push_back(card);
  return *this;
}

Group Group::RemoveCard(Card card) const {
  std::erase(body_->cards, card);
  return *this;
}

Group Group::Merge(const Group& other) const {
  for (Card card : other) AddCard(card);
  return *this;
}

Group Group::Sub(const Group& other) const {
  return Remove([&other](Card card) { return other.IsContains(card); });
}

// The filtered list is new and seen by no other group, so it takes the place of ours.
Group Group::Match(const ::Filter& filter) const {
  // The filter has seen every card before the swap, so it never meets a half-changed group.
  body_->cards.swap(Filter(filter).body_->cards);
  return *this;
}

Group Group::Remove(const ::Filter& filter) const {
  body_->cards.swap(Split(filter).second.body_->cards);
  return *this;
}

Group Group::Clear() const {
  body_->cards.clear();
  return *this;
}

Group Group::Filter(const ::Filter& filter) const {
  Group passing;
  for (Card card : *this) {
    if (filter(card)) passing.body_->cards.push_back(card);
  }
  return passing;
}

int Group::FilterCount(const ::Filter& filter) const {
  int count = 0;
  for (Card card : *this) count += filter(card);
  return count;
}

// Stops once enough cards pass. A count of 0 or less holds even for an empty group.
bool Group::IsExists(const ::Filter& filter, int count) const {
  for (Card card : *this) {
    if (count <= 0) break;
    count -= filter(card);
  }
  return count <= 0;
}

Card Group::Find(const ::Filter& filter) const {
  for (Card card : *this) {
    if (filter(card)) return card;
  }
  return {};
}

std::pair<Group, Group> Group::Split(const ::Filter& filter) const {
  Group passing, rest;
  for (Card card : *this) (filter(card) ? passing : rest).body_->cards.push_back(card);
  return {passing, rest};
}

int Group::GetSum(const Measure& measure) const {
  // Cards keep the total in an int, so a larger one stops at the largest.
  std::int64_t sum = 0;
  for (Card card : *this) sum += measure(card);
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

std::int64_t Group::GetBitwiseOr(const Measure& measure) const {
  std::int64_t bits = 0;
  for (Card card : *this) bits |= measure(card);
  return bits;
}

// Values come in order of first appearance.
std::vector<int> Group::GetClass(const Measure& measure) const {
  std::vector<int> values;
  for (Card card : *this) {
    int value = static_cast<int>(measure(card));
    if (std::ranges::find(values, value) == values.end()) values.push_back(value);
  }
  return values;
}

int Group::GetClassCount(const Measure& measure) const {
  return static_cast<int>(GetClass(measure).size());
}

// Measures 1, 3 and 4 combine to 7, which has three bits.
int Group::GetBinClassCount(const Measure& measure) const {
  return std::popcount(static_cast<std::uint64_t>(GetBitwiseOr(measure)));
}

Group::Extreme Group::GetMaxGroup(const Measure& measure) const {
  Extreme best;
  for (Card card : *this) {
    int value = static_cast<int>(measure(card));
    // The empty test lets the first card set the value even when it is negative. Values 4, 7, 7
    // start a group at 4, replace it at the first 7 and add the second. An empty group gives 0.
    if (best.cards.empty() || value > best.value) best = {Group(), value};
    if (value == best.value) best.cards.AddCard(card);
  }
  return best;
}

Group::Extreme Group::GetMinGroup(const Measure& measure) const {
  // Negation turns the smallest into the largest: 3 and 5 become -3 and -5, and the best, -3, is
  // turned back to 3.
  Extreme best = GetMaxGroup([&measure](Card card) { return -measure(card); });
  return {best.cards, -best.value};
}

bool Group::CheckSameProperty(const Measure& bits) const {
  // Starts with all bits set, so an empty group passes. 6 and 3 leave 2, and pass.
  std::int64_t common = -1;
  for (Card card : *this) common &= bits(card);
  return common != 0;
}

bool Group::CheckDifferentProperty(const Measure& measure) const {
  return GetClassCount(measure) == size();
}

namespace {

// Tries each free bit of one set, lowest first, and backtracks when a later set finds none. For
// sets 3 and 1, taking bit 1 for the first leaves the second nothing, so the first takes 2
// instead. A set of 0 always fails.
bool EachHasOwnBit(const std::vector<std::uint64_t>& sets, std::size_t next, std::uint64_t taken) {
  if (next == sets.size()) return true;
  for (std::uint64_t free = sets[next] & ~taken; free != 0; free &= free - 1) {
    if (EachHasOwnBit(sets, next + 1, taken | (free & -free))) return true;
  }
  return false;
}

}  // namespace

bool Group::CheckDifferentPropertyBinary(const Measure& bits) const {
  std::vector<std::uint64_t> sets;
  for (Card card : *this) sets.push_back(bits(card));
  return EachHasOwnBit(sets, 0, 0);
}

// Cloned first, since Merge would otherwise change the left operand.
Group operator+(const Group& a, const Group& b) { return a.Clone().Merge(b); }

Group operator-(const Group& a, const Group& b) {
  return a.Filter([&b](Card card) { return !b.IsContains(card); });
}

Group operator&(const Group& a, const Group& b) {
  return a.Filter([&b](Card card) { return b.IsContains(card); });
}
