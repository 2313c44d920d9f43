#include <algorithm>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "board.h"
#include "game.h"
#include "thread_end.h"

namespace {

// Records stay where they were made, and are walked in that order, across the ends of blocks.
TEST(Records, KeepTheirPlacesAndOrderAcrossBlocks) {
  struct Counted {
    explicit Counted(int number, int& alive) : number(number), alive(&alive) { ++alive; }
    Counted(const Counted& other) : number(other.number), alive(other.alive) { ++*alive; }
    ~Counted() { --*alive; }
    int number;
    int* alive;
  };
  for (const int count : {0, 1, 3, 4, 5, 8, 9}) {
    SCOPED_TRACE(count);
    int alive = 0;
    {
      engine::Records<Counted, 4> records;
      std::vector<const Counted*> made;
      for (int number = 0; number < count; ++number) {
        made.push_back(&records.emplace_back(number, alive));
      }
      if (count > 0) records.emplace_back(*made.front());  // a copy of one of its own
      const auto& kept = records;
      std::vector<const Counted*> walked;
      for (const Counted& record : kept) walked.push_back(&record);
      EXPECT_EQ(records.size(), walked.size());
      EXPECT_EQ(alive, static_cast<int>(walked.size()));
      ASSERT_GE(walked.size(), made.size());
      EXPECT_TRUE(std::equal(made.begin(), made.end(), walked.begin()));
      for (std::size_t i = 0; i < walked.size(); ++i) EXPECT_EQ(walked[i], &kept[i]);
      for (int number = 0; number < count; ++number) EXPECT_EQ(walked[number]->number, number);
      EXPECT_EQ(std::ranges::count_if(records, [](const Counted& c) { return c.number == 0; }),
                count > 0 ? 2 : 0);
    }
    EXPECT_EQ(alive, 0);
  }
}

// Records take the blocks that records of the same kind held before them on the thread: each is
// made anew there, and walked as far as the records go, whatever room lies beyond. Records made
// while others hold that room, or on another thread, take none of it, and the thread keeps the
// larger room where records that lived side by side end, so that it does not grow from one duel to
// the next.
TEST(Records, TakeTheRoomOfThoseBeforeThemOnTheThread) {
  struct Marked {
    int value = 7;
  };
  using Room = std::set<const Marked*>;
  const auto make = [](engine::Records<Marked, 4>& records, int count, Room& room) {
    std::vector<const Marked*> made;
    for (int i = 0; i < count; ++i) {
      Marked& record = records.make_back();
      EXPECT_EQ(record.value, 7);
      record.value = -1;  // left behind for the next records
      made.push_back(&record);
      room.insert(&record);
    }
    std::vector<const Marked*> walked;
    for (const Marked& record : records) walked.push_back(&record);
    EXPECT_EQ(walked, made);
    return made;
  };
  const auto within = [](const std::vector<const Marked*>& made, const Room& room) {
    return std::ranges::all_of(made, [&](const Marked* record) { return room.contains(record); });
  };
  const auto outside = [](const std::vector<const Marked*>& made, const Room& room) {
    return std::ranges::none_of(made, [&](const Marked* record) { return room.contains(record); });
  };

  Room seen;
  {
    engine::Records<Marked, 4> first;
    make(first, 9, seen);  // three blocks
  }
  // Ending at the end of a block and within one, with kept blocks beyond.
  for (const int count : {4, 5, 9}) {
    SCOPED_TRACE(count);
    engine::Records<Marked, 4> records;
    engine::Records<Marked, 4> alongside;
    Room room, other;
    const std::vector<const Marked*> made = make(records, count, room);
    const std::vector<const Marked*> beside = make(alongside, 4, other);  // a whole block
    EXPECT_TRUE(within(made, seen));
    EXPECT_TRUE(outside(beside, seen));
    EXPECT_TRUE(outside(beside, room));
  }
  std::vector<const Marked*> elsewhere;
  std::thread([&] {
    engine::Records<Marked, 4> records;
    Room room;
    elsewhere = make(records, 9, room);
  }).join();
  EXPECT_TRUE(outside(elsewhere, seen));

  EXPECT_EQ((engine::Records<Marked, 4>::KeptBlocks()), 3u);
  {
    engine::Records<Marked, 4> records;
    engine::Records<Marked, 4> alongside;
    Room room, other;
    make(records, 1, room);
    make(alongside, 17, other);  // five blocks, more than the thread kept
  }
  EXPECT_EQ((engine::Records<Marked, 4>::KeptBlocks()), 5u);
}

// A record whose making throws, as memory runs out, say.
struct Hungry {
  static inline int alive = 0;
  static inline bool starved = false;  // a record made empty takes memory that is not there
  Hungry() : number(-1) {
    if (starved) throw std::bad_alloc();
    ++alive;
  }
  explicit Hungry(int number) : number(number) { ++alive; }
  Hungry(const Hungry& other) : number(other.number) { ++alive; }
  ~Hungry() { --alive; }
  int number;
};

// A record that cannot be made is neither counted, walked nor destroyed, whether or not its
// making made later records, and whatever the records before it: its place goes to the next
// record, unless later ones were made.
TEST(Records, OneThatCannotBeMadeIsNeitherCountedWalkedNorDestroyed) {
  for (const int before : {0, 1, 2, 3}) {
    for (const bool makes_another : {false, true}) {
      SCOPED_TRACE(testing::Message() << before << " before, makes another: " << makes_another);
      {
        engine::Records<Hungry, 2> records;
        std::vector<int> expected;
        for (int number = 0; number < before; ++number) {
          records.emplace_back(number);
          expected.push_back(number);
        }
        const Hungry* handed = nullptr;
        const auto fail = [&](const Hungry* at) -> Hungry {
          handed = at;
          if (makes_another) records.make_back_from([](const Hungry*) { return Hungry(100); });
          Hungry::starved = true;
          throw std::bad_alloc();
        };
        EXPECT_THROW(records.make_back_from(fail), std::bad_alloc);
        Hungry::starved = false;
        if (makes_another) expected.push_back(100);
        const Hungry& next = records.emplace_back(7);
        expected.push_back(7);
        EXPECT_EQ(&next == handed, !makes_another);
        std::vector<int> walked;
        for (const Hungry& record : records) walked.push_back(record.number);
        EXPECT_EQ(walked, expected);
        EXPECT_EQ(records.size(), expected.size());
        EXPECT_EQ(Hungry::alive, static_cast<int>(expected.size()));
      }
      EXPECT_EQ(Hungry::alive, 0);
    }
  }
}

// Notes the order in which the objects that threads own are destroyed.
struct Owned {
  explicit Owned(int number) : number(number) {}
  ~Owned() { ends->push_back(number); }
  int number;
  static inline std::vector<int>* ends = nullptr;
};
constinit thread_local ThreadOwned<Owned> first_owned, second_owned;

// What a thread owns is made once, on its first need, and destroyed as the thread ends, what it
// came to own last first.
TEST(ThreadOwned, IsMadeOnFirstNeedAndDestroyedAsTheThreadEnds) {
  std::vector<int> ends;
  Owned::ends = &ends;
  const auto make = [](int number) { return [=] { return std::make_unique<Owned>(number); }; };
  std::thread([&] {
    EXPECT_EQ(first_owned.Made(), nullptr);
    Owned* first = first_owned.Get(make(1));
    EXPECT_EQ(first_owned.Get(make(2)), first);
    EXPECT_EQ(first_owned.Made(), first);
    second_owned.Get(make(3));
    EXPECT_TRUE(ends.empty());
  }).join();
  EXPECT_EQ(ends, (std::vector{3, 1}));
  EXPECT_EQ(first_owned.Made(), nullptr);  // this thread's is its own
}

// Cards and effects are made by the initialisers of their members alone, without being cleared
// first (Records::make_back). That leaves no member unset only while every member has an
// initialiser or a constructor that sets it, as a constant initialisation requires: a member
// without one stops these from compiling.
constinit engine::CardState made_card;
constinit engine::EffectState made_effect;

TEST(Records, CardsAndEffectsAreMadeWhole) {
  engine::Records<engine::EffectState, 2> effects;
  for (int i = 0; i < 5; ++i) {
    engine::EffectState& effect = effects.make_back();
    EXPECT_EQ(&effect, &effects[i]);
    EXPECT_EQ(std::tuple(effect.id, effect.reset_count, effect.owner_player.IsReal()),
              std::tuple(0, made_effect.reset_count, false));
    EXPECT_FALSE(effect.condition || effect.value || effect.owner || !effect.labels.empty());
  }
}

template <int N>
struct Kept {
  int value = N;
};

template <int... N>
int TouchAll(std::integer_sequence<int, N...>) {
  return (Duel::State<Kept<N>>().value + ...);
}

// A script's state is one for each type in each duel, and stays where it is while states of other
// types are made after it.
TEST(ScriptState, EachTypeHasOneOfItsOwnInEachDuelThatStaysInPlace) {
  struct First {
    int value = 0;
  };
  {
    Board board;
    First& first = Duel::State<First>();
    first.value = 7;
    EXPECT_EQ(TouchAll(std::make_integer_sequence<int, 40>()), 39 * 40 / 2);
    EXPECT_EQ(&Duel::State<First>(), &first);
    EXPECT_EQ(first.value, 7);
    Duel::State<Kept<3>>().value = 30;
    EXPECT_EQ(Duel::State<Kept<3>>().value, 30);
    EXPECT_EQ(Duel::State<Kept<4>>().value, 4);
  }
  Board next;
  EXPECT_EQ(Duel::State<First>().value, 0);
  EXPECT_EQ(Duel::State<Kept<3>>().value, 3);
}

}  // namespace
