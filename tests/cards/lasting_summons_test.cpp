#include "board.h"

namespace {

constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Plain kFairy = {.race = RACE_FAIRY, .level = 4};

TEST(LastingSummons, TheLoneFairyComesOnlyWhileYouControlNoMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1353770, kFaceup);
  Card fairy = board.Place(me, LOCATION_HAND, kFairy);
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  Card other = board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(card));  // the opponent's monster does not count
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(card));
  Duel::SendtoGrave(mine, REASON_RULE);
  // A monster gained before it resolves stops the summon.
  board.Activate(card).Meanwhile([&] { Duel::GetControl(other, me); }).Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(card));  // once per turn
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Duel::SendtoGrave(other, REASON_RULE);
  board.Activate(card).Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_MZONE));
}

TEST(LastingSummons, TheLoneFairyNeedsAFairyInTheHand) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, 1353770, kFaceup);
  board.Place(me, LOCATION_HAND, {.race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_GRAVE, kFairy);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(LastingSummons, AFairyJoinsALevelOneFairyOncePerTurnByName) {
  struct Case {
    Plain host;
    Lying lying;
    bool offered;
  };
  for (const Case& test : {
           Case{{.race = RACE_FAIRY, .level = 1}, {}, true},
           Case{{.race = RACE_FAIRY, .level = 2}, {}, false},
           Case{{.race = RACE_SPELLCASTER, .level = 1}, {}, false},
           Case{{.race = RACE_FAIRY, .level = 1}, {.position = POS_FACEDOWN_DEFENSE}, false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 24449083, kFaceup);
    board.Place(me, LOCATION_MZONE, test.host, test.lying);
    board.Place(me, LOCATION_HAND, kFairy);
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, 24449083, kFaceup);
  Card second = board.Place(me, LOCATION_SZONE, 24449083, kFaceup);
  Card host = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .level = 1});
  Card fairy = board.Place(me, LOCATION_HAND, kFairy);
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.Place(me, LOCATION_HAND, kFairy);
  EXPECT_FALSE(board.CanActivate(board.Place(opponent, LOCATION_SZONE, 24449083, kFaceup)));
  // The host leaves before it resolves: nothing comes.
  board.Activate(first).Meanwhile([&] { Duel::SendtoGrave(host, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fairy.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY, .level = 1});
  EXPECT_FALSE(board.CanActivate(first) || board.CanActivate(second));
}

TEST(LastingSummons, ADragonNormalMonsterComesInDefenseForAnEffectMonster) {
  for (Location from : {LOCATION_HAND, LOCATION_DECK, LOCATION_GRAVE}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
    Card fodder = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
    Card dragon = board.Place(me, from, {.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 4});
    board.Activate(card).Choose(fodder).Resolve();
    EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE) && dragon.IsPosition(POS_FACEUP_DEFENSE));
    EXPECT_FALSE(board.CanActivate(card));
  }
}

TEST(LastingSummons, TheDragonNormalMonsterFilter) {
  struct Case {
    Plain dragon;
    Plain fodder;
    bool offered;
  };
  constexpr Plain kEffect = {.type = TYPE_EFFECT};
  for (const Case& test : {
           Case{{.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 5}, kEffect, false},
           Case{{.type = TYPE_NORMAL, .race = RACE_WYRM, .level = 4}, kEffect, false},
           Case{{.type = TYPE_EFFECT, .race = RACE_DRAGON, .level = 4}, kEffect, false},
           Case{{.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 4},
                {.type = TYPE_NORMAL},
                false},
       }) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
    board.Place(me, LOCATION_HAND, test.fodder);
    board.Place(me, LOCATION_DECK, test.dragon);
    EXPECT_EQ(board.CanActivate(card), test.offered);
  }
}

TEST(LastingSummons, TheDragonNeedsAFreeZoneAtResolutionAndTheNameCountsOnce) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
  Card second = board.Place(me, LOCATION_SZONE, 11908584, kFaceup);
  Card fodder = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  Card dragon =
      board.Place(me, LOCATION_DECK, {.type = TYPE_NORMAL, .race = RACE_DRAGON, .level = 1});
  board.Activate(first)
      .Choose(fodder)
      .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); })
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(board.CanActivate(second));
}

}  // namespace
