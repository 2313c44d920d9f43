#pragma once

#include <array>
#include <optional>

#include "filter.h"

struct Query;
class Group;
namespace Duel {
Group GetMatchingGroup(const Query& query);
}

// A set of cards, in the order in which they were added. Copies share the set, so `const` is only
// about the handle; Clone() makes a separate one. A card converts to a group of one, an empty card
// to an empty group, which also makes a card a valid exception. Copies share only on the thread
// that made the set: duels on other threads that copy the same group (one held by a card's static
// options, say) each get a set of their own, so that no count of handles is shared between threads.
class Group {
 public:
  Group() : body_(TakeBody()) {}
  Group(Card card) : Group() {
    if (card) body_->cards.push_back(card);
  }
  explicit Group(const std::vector<Card>& distinct_cards);
  explicit Group(std::vector<Card>&& distinct_cards);
  Group(const Group& other) : body_(other.body_) {
    if (body_->thread == ThisThread()) {
      ++body_->handles;
    } else {
      body_ = Adopt(*other.body_);
    }
  }
  Group& operator=(const Group& other) {
    if (other.body_->thread != ThisThread()) return AssignAdopted(other);
    ++other.body_->handles;
    Body* old = body_;
    body_ = other.body_;
    if (--old->handles == 0) Drop(old);
    return *this;
  }
  // Most groups dropped are copies handed back by a change in place, whose set lives on.
  ~Group() {
    if (--body_->handles == 0) Drop(body_);
  }

  static Group FromCards(std::initializer_list<Card> cards);
  Group Clone() const;

  // ---- Contents. A loop may go on safely while the group changes.
  struct End {};
  struct Iterator {
    const std::vector<Card>* cards;
    std::size_t index;

    Card operator*() const { return (*cards)[index]; }
    void operator++() { ++index; }
    bool operator!=(End) const { return index < cards->size(); }
  };
  Iterator begin() const { return {&body_->cards, 0}; }
  End end() const { return {}; }
  const std::vector<Card>& cards() const { return body_->cards; }
  int size() const { return static_cast<int>(body_->cards.size()); }
  bool empty() const { return body_->cards.empty(); }
  Card operator[](int index) const;  // empty past the end
  Card GetFirst() const { return (*this)[0]; }
  bool IsContains(Card card) const;
  bool Includes(const Group& other) const;
  bool Equal(const Group& other) const;

  // ---- Changes, in place. Each returns this group.
  Group AddCard(Card card) const;
  Group RemoveCard(Card card) const;
  Group Merge(const Group& other) const;
  Group Sub(const Group& other) const;
  Group Match(const ::Filter& filter) const;   // keeps the cards that pass
  Group Remove(const ::Filter& filter) const;  // drops the cards that pass
  Group Clear() const;

  // ---- Filtering
  Group Filter(const ::Filter& filter) const;
  int FilterCount(const ::Filter& filter) const;
  bool IsExists(const ::Filter& filter, int count = 1) const;
  Card Find(const ::Filter& filter) const;
  std::pair<Group, Group> Split(const ::Filter& filter) const;  // those that pass, the rest

  // ---- Measures
  int GetSum(const Measure& measure) const;
  std::int64_t GetBitwiseOr(const Measure& measure) const;
  std::vector<int> GetClass(const Measure& measure) const;  // the distinct values
  int GetClassCount(const Measure& measure) const;
  int GetBinClassCount(const Measure& measure) const;  // the distinct bits
  struct Extreme;
  Extreme GetMaxGroup(const Measure& measure) const;
  Extreme GetMinGroup(const Measure& measure) const;
  bool CheckSameProperty(const Measure& bits) const;  // some bit is common to all
  bool CheckDifferentProperty(const Measure& measure) const;
  bool CheckDifferentPropertyBinary(const Measure& bits) const;  // each can have a bit of its own

  // ---- Choices. The bounds clamp to what the group holds. Without a max the choice is of `min`
  // cards; a max below `min`, 0 say, lets the player choose no more than it, and so nothing.
  Group Select(Player player, int min = 1, std::optional<int> max = {}) const;
  Group FilterSelect(Player player, const ::Filter& filter, int min = 1,
                     std::optional<int> max = {}) const;
  Group RandomSelect(Player player, int count = 1) const;
  // One step of a selection: a card of this group to add, or one of `selected` to take back.
  // Empty when the player stops, which `may_stop` allows.
  Card SelectUnselect(const Group& selected, Player player, bool may_stop) const;

  // ---- Defined by the library: sums. A search that runs away is reported at `where`.
  bool CheckWithSumEqual(const Measure& measure, int sum, int min, int max,
                         SourceLine where = SourceLine::Here()) const;
  bool CheckWithSumGreater(const Measure& measure, int sum) const;
  Group SelectWithSumEqual(Player player, const Measure& measure, int sum, int min, int max,
                           SourceLine where = SourceLine::Here()) const;
  Group SelectWithSumGreater(Player player, const Measure& measure, int sum,
                             SourceLine where = SourceLine::Here()) const;

 private:
  static const void* ThisThread() {
    static constinit thread_local char tag = 0;
    return &tag;
  }
  struct Body {
    std::vector<Card> cards;
    int handles = 1;
    const void* thread = ThisThread();  // the only one that counts its handles
  };
  static Body* Adopt(const Body& other);  // a set of this thread's with the same cards
  static void Drop(Body* body);           // its last handle is gone
  Group& AssignAdopted(const Group& other);
  friend Group Duel::GetMatchingGroup(const Query& query);

  // A decision makes and drops groups by the hundred, so the bodies of dropped groups are kept for
  // new ones, with the room that their lists had grown. Each thread keeps its own, from the first
  // body that it makes, and frees them when it ends; until then, and after, a body is freed as it
  // is dropped.
#ifdef __SANITIZE_ADDRESS__
  // None, so that the sanitizer still sees a body used after its end.
  static constexpr int kMostSpares = 0;
#else
  static constexpr int kMostSpares = 128;
#endif
  struct Release;
  static constinit thread_local inline std::array<Body*, kMostSpares> spares_ = {};
  static constinit thread_local inline int spare_count_ = 0;
  static constinit thread_local inline int spare_room_ = 0;  // kMostSpares while they are kept

  static Body* TakeBody() {
    if (spare_count_ == 0) return NewBody();
    Body* body = spares_[--spare_count_];
    body->handles = 1;
    return body;
  }
  static Body* NewBody();
  Body* body_;
};

// New groups: the union, the difference and the intersection.
Group operator+(const Group& a, const Group& b);
Group operator-(const Group& a, const Group& b);
Group operator&(const Group& a, const Group& b);

struct Group::Extreme {
  Group cards;
  int value = 0;
};

struct Card::AttackTargets {
  Group monsters;
  bool direct = false;
};

// What a check says of a selection. `hopeless` adds that no larger selection can pass either.
struct Verdict {
  bool ok;
  bool hopeless;

  Verdict(bool ok, bool hopeless = false) : ok(ok), hopeless(hopeless) {}
  explicit operator bool() const { return ok; }
};

// A test of a whole selection; a lambda may return a plain bool. An empty one accepts all.
using GroupCheck = std::function<Verdict(const Group& selection)>;
