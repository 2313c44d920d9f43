#include <thread>

#include "board.h"

namespace {

Group PlaceLevels(Board& board, Location location, const std::vector<int>& levels) {
  Group cards;
  for (int level : levels) cards.AddCard(board.Place(me, location, Plain{.level = level}));
  return cards;
}

bool AnySubsetPasses(const Group& pool, const Pick& pick) {
  for (int bits = 1; bits < 1 << pool.size(); ++bits) {
    Group subset;
    for (int i = 0; i < pool.size(); ++i) {
      if (bits >> i & 1) subset.AddCard(pool[i]);
    }
    if (subset.size() >= pick.min && subset.size() <= pick.max && pick.check(subset)) return true;
  }
  return false;
}

TEST(Subsets, TheSearchAgreesWithTryingEverySubset) {
  Board board;
  Group pool = PlaceLevels(board, LOCATION_GRAVE, {7, 2, 2, 4, 2, 9, 4});
  for (int sum = 1; sum <= 31; ++sum) {
    for (auto [min, max] : {std::pair{1, 1}, {2, 2}, {1, 7}, {3, 4}, {5, 99}}) {
      Pick pick = {min, max, [sum](const Group& g) { return g.GetSum(&Card::GetLevel) == sum; }};
      bool expected = AnySubsetPasses(pool, pick);
      EXPECT_EQ(aux::CanSelectGroup(pool, pick), expected) << sum << " " << min << " " << max;
      EXPECT_EQ(pool.CheckWithSumEqual(&Card::GetLevel, sum, min, max), expected) << sum;
    }
  }
}

TEST(Subsets, StockChecksRefuseLargePoolsWithoutRunningAway) {
  Board board;
  Group field = board.Fill(me, LOCATION_MZONE, 5);
  Group grave;
  for (int i = 0; i < 30; ++i) {
    grave.AddCard(
        board.Place(me, LOCATION_GRAVE, Plain{.code = 900 + i % 9, .level = 2 + i % 6 * 2}));
  }
  EXPECT_FALSE(aux::CanSelectGroup(grave, {.min = 10, .check = aux::ChkfMMZ(me)}));
  EXPECT_TRUE(aux::CanSelectGroup(grave + field, {.min = 10, .check = aux::ChkfMMZ(me, 2)}));
  EXPECT_FALSE(aux::CanSelectGroup(grave, {.min = 10, .check = aux::dncheck}));
  EXPECT_TRUE(aux::CanSelectGroup(grave, {.min = 9, .check = aux::dncheck}));
  EXPECT_FALSE(aux::CanSelectGroup(grave, {.min = 7, .check = aux::dpcheck(&Card::GetLevel)}));
  EXPECT_FALSE(grave.CheckWithSumEqual(&Card::GetLevel, 41, 1, 99));
}

// A total that no selection makes while a great many come short of it is too much to search; the
// search that gives up names the line that asked it, not the library's.
TEST(Subsets, ASumSearchThatGivesUpNamesItsCaller) {
  Board board;
  Group grave;
  for (int i = 1; i <= 40; ++i) {
    grave.AddCard(board.Place(me, LOCATION_GRAVE, Plain{.attack = 2 * i}));
  }
  const int line = __LINE__ + 2;
  try {
    grave.CheckWithSumEqual(&Card::GetAttack, 401, 1, 99);
    ADD_FAILURE() << "the search did not give up";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.where().line, line);
    EXPECT_STREQ(error.where().file, __FILE__);
  }
}

// A check of a total, which also reads where the cards on the field lie, agrees with trying every
// subset, and answers a large pool at once, whether some selection passes or none.
TEST(Subsets, ASumCheckTellsTheSearchWhatItReads) {
  Board board;
  auto leaving = [](int wanted, int zones) {
    return aux::SumCheck(
        &Card::GetLevel, wanted,
        [=](int total, const Group& g) {
          return total == wanted && Duel::GetMZoneCount(me, g) >= zones;
        },
        aux::FieldPlace);
  };
  Group small = PlaceLevels(board, LOCATION_MZONE, {2, 4, 2}) +
                PlaceLevels(board, LOCATION_HAND, {7, 2, 9, 4});
  for (int sum = 1; sum <= 31; ++sum) {
    for (int zones : {2, 4}) {
      Pick pick = {.min = 1, .max = 7, .check = leaving(sum, zones)};
      EXPECT_EQ(aux::CanSelectGroup(small, pick), AnySubsetPasses(small, pick)) << sum << zones;
    }
  }

  Board large;
  Group field = PlaceLevels(large, LOCATION_MZONE, {1, 2, 3, 4, 5});
  Group hand;
  for (int i = 0; i < 30; ++i) {
    hand.AddCard(large.Place(me, LOCATION_HAND, Plain{.level = 1 + i % 12, .attack = 10 * i}));
  }
  EXPECT_TRUE(aux::CanSelectGroup(field + hand, {.max = 99, .check = leaving(12, 3)}));
  EXPECT_FALSE(aux::CanSelectGroup(field + hand, {.max = 99, .check = leaving(12, 6)}));
  EXPECT_FALSE(aux::CanSelectGroup(hand, {.min = 2, .max = 99, .check = leaving(1, 0)}));
}

TEST(Subsets, OnlyPicksThatCanBeCompletedAreOffered) {
  Board board;
  Group g = PlaceLevels(board, LOCATION_GRAVE, {1, 5, 3, 7, 8});
  Group chosen;
  board.Do(me, [&](const Call&) { chosen = g.SelectWithSumEqual(me, &Card::GetLevel, 8, 2, 2); })
      .Offering({g[0], g[1], g[2], g[3]})
      .Choose({g[1], g[2]})
      .Resolve();
  EXPECT_TRUE(chosen.Equal(g[1] + g[2]));

  board.Do(me, [&](const Call&) { chosen = g.SelectWithSumGreater(me, &Card::GetLevel, 24); })
      .Choose(g)
      .Resolve();
  EXPECT_EQ(chosen.size(), 5);
}

// A pick in an order: a Spell, then a monster. What holds no Spell is hopeless though a pair holds
// it, so a monster is offered only once a Spell is picked.
TEST(Subsets, APickInAnOrderOffersOnlyWhatComesNext) {
  Board board;
  Group spells = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_SPELL});
  Group monsters = board.Fill(me, LOCATION_GRAVE, 3);
  auto spell_first = [](const Group& g) {
    const int count = g.FilterCount(&Card::IsSpell);
    return Verdict(count == 1 && g.size() == 2, count != 1);
  };
  Group chosen;
  board
      .Do(me,
          [&](const Call&) {
            chosen =
                aux::SelectUnselectGroup(me, spells + monsters, {.min = 2, .check = spell_first});
          })
      .Offering(spells)
      .Choose({spells[1]})
      .Offering(monsters)
      .Choose({monsters[2]})
      .Resolve();
  EXPECT_TRUE(chosen.Equal(spells[1] + monsters[2]));
  EXPECT_TRUE(aux::CanSelectGroup(spells + monsters, {.min = 2, .check = spell_first}));
}

TEST(Subsets, RequiredCardsCountAndCancellingGivesNothing) {
  Board board;
  Group g = board.Fill(me, LOCATION_GRAVE, 4);
  Group chosen;
  auto select = [&](const Call&) {
    chosen =
        aux::SelectUnselectGroup(me, g, {.min = 2, .max = 4, .required = g[0], .cancelable = true});
  };
  board.Do(me, select).Choose(g[2]).Resolve();
  EXPECT_TRUE(chosen.Equal(g[0] + g[2]));
  board.Do(me, select).ChooseNothing().Resolve();
  EXPECT_TRUE(chosen.empty());
}

// The search keeps the pool as it was given: a check that empties the caller's group takes no card
// from the selection.
TEST(Subsets, TheSearchKeepsThePoolAsItWasGiven) {
  Board board;
  Group g = board.Fill(me, LOCATION_GRAVE, 3);
  const Card first = g[0], second = g[1];
  Group chosen;
  auto emptying = [&g](const Group& selection) {
    g.Clear();
    return Verdict(selection.size() == 2);
  };
  board
      .Do(me,
          [&](const Call&) {
            chosen = aux::SelectUnselectGroup(me, g, {.min = 2, .check = emptying});
          })
      .Choose({first, second})
      .Resolve();
  EXPECT_TRUE(chosen.Equal(first + second));
}

// A card keeps its Pick as a static, and the duels of a sweep use it on several threads at once.
// A copy of its group made on another thread than the one that made it is a group of its own.
TEST(Subsets, APickKeptAsAStaticServesDuelsOnSeveralThreads) {
  static const Pick shared = {.min = 2};
  constexpr int kThreads = 4, kRounds = 2000;
  int selectable[kThreads] = {};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &selectable] {
      Board board;
      Group pool = PlaceLevels(board, LOCATION_MZONE, {1, 2, 3});
      for (int round = 0; round < kRounds; ++round) {
        selectable[t] += aux::CanSelectGroup(pool, shared);
      }
      Group copy = shared.required;
      copy.AddCard(pool.GetFirst());
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(shared.required.empty());
  for (int count : selectable) EXPECT_EQ(count, kRounds);
}

TEST(TributeCosts, AnOpposingMonsterNeedsLeaveAndUsesItUp) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(Duel::CheckReleaseGroupCost(me, {.min = 2}));
  FieldEffect(mine, LOCATION_MZONE, EFFECT_EXTRA_RELEASE_NONSUM)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCountLimit(1)
      .Register();
  EXPECT_TRUE(Duel::CheckReleaseGroupCost(me, {.min = 2}));
  EXPECT_FALSE(Duel::CheckReleaseGroupCost(me, {.min = 3}));
  EXPECT_FALSE(Duel::CheckReleaseGroupCost(me, {.min = 2, .check = aux::ReleaseCheckTarget(mine)}));

  board.Do(me, [](const Call&) { Duel::SelectReleaseGroupCost(me); }).Choose(theirs[1]).Resolve();
  EXPECT_FALSE(Duel::CheckReleaseGroupCost(me, {.min = 2}));
}

// Only the monsters that are not excepted and pass the filter can pay, and there must be at least
// as many of them as the cost asks for: here two of three, and one with the filter.
TEST(TributeCosts, CountOnlyTheMonstersNotExceptedThatPassTheFilter) {
  Board board;
  Card excepted = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  const Filter level_4 = [](Card c) { return c.IsLevel(4); };
  struct Case {
    int min;
    bool filtered;
    bool possible;
  } cases[] = {{1, true, true}, {2, true, false}, {2, false, true}, {3, false, false}};
  for (const Case& c : cases) {
    const TributeOptions options = {
        .filter = c.filtered ? level_4 : Filter(), .min = c.min, .except = excepted};
    EXPECT_EQ(Duel::CheckReleaseGroupCost(me, options), c.possible) << c.min << c.filtered;
  }
}

TEST(TributeCosts, TheSelectionShowsThePromptItIsGiven) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Do(me, [](const Call&) { Duel::SelectReleaseGroupCost(me); }).Resolve();
  EXPECT_TRUE(board.WasHinted(HINT_SELECTMSG, HINTMSG_RELEASE));
  EXPECT_FALSE(board.WasHinted(HINT_SELECTMSG, HINTMSG_TRIBUTE));
  board.Place(me, LOCATION_MZONE);
  board.Do(me, [](const Call&) { Duel::SelectReleaseGroupCost(me, {.prompt = HINTMSG_TRIBUTE}); })
      .Choose(mine)
      .Resolve();
  EXPECT_TRUE(board.WasHinted(HINT_SELECTMSG, HINTMSG_TRIBUTE));
}

}  // namespace
