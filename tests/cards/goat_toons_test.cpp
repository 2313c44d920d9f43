/*
 * Checks when Toon monsters may be summoned, how they attack and when they fall, under
 * DUEL_MODE_GOAT. Each test builds a Board, places cards with the helpers below, and then either
 * asks whether a move is allowed or queues a play that Resolve() carries out. Results are read
 * from Card handles, which follow a card from place to place, and from Duel's static calls. Those
 * calls name no board, so life points are set and read before the next Board of the same test is
 * built.
 */
#include "board.h"

namespace {

// The first four share a summon from the hand that needs the World and, depending on level,
// Tributes. kOrdinary stays out of those tests and has attack rules of its own.
constexpr Passcode kSpecialOnly = 504700062, kLevelSix = 504700086, kLevelSeven = 504700108,
                   kLevelThree = 504700160, kOrdinary = 504700183;
constexpr Passcode kWorld = 15259703;
constexpr Plain kWorldCard = {.alias = kWorld, .type = TYPE_SPELL | TYPE_CONTINUOUS};

Board Goat(Player turn_player = me) {
  return Board({.mode = DUEL_MODE_GOAT, .turn_player = turn_player});
}

Card PlaceWorld(Board& board, Player player = me, Position position = POS_FACEUP) {
  return board.Place(player, LOCATION_SZONE, kWorldCard, {.position = position});
}

// The Toon on the field, summoned in an earlier turn.
Card PlaceToon(Board& board, Passcode code, Player player = me) {
  return board.Place(player, LOCATION_MZONE, code);
}

TEST(GoatToons, OnlyAnOwnFaceUpWorldLetsThemBeSummoned) {
  struct Case {
    Player owner;
    Position position;
    bool summonable;
  };
  for (auto [owner, position, summonable] :
       {Case{me, POS_FACEUP, true}, Case{me, POS_FACEDOWN, false},
        Case{opponent, POS_FACEUP, false}}) {
    for (Passcode code : {kSpecialOnly, kLevelSix, kLevelSeven, kLevelThree}) {
      SCOPED_TRACE(testing::Message() << code << " " << owner.Index() << " " << position);
      Board board = Goat();
      PlaceWorld(board, owner, position);
      // Two monsters cover the dearest cost, the two Tributes of kLevelSeven, so a refusal can
      // only come from the World.
      board.Fill(me, LOCATION_MZONE, 2);
      Card toon = board.Place(me, LOCATION_HAND, code);
      EXPECT_EQ(board.CanSpecialSummon(toon), summonable);
    }
  }
}

// The cost goes by the level held at the moment: none at 4, one at 5, two at 7. kSpecialOnly
// changed to 5 therefore needs one Tribute though it needs none as printed, and kLevelSeven
// changed to 4 needs none.
TEST(GoatToons, TheTributesGoByTheCurrentLevel) {
  struct Case {
    Passcode code;
    int level;  // 0: as printed
    int tributes;
  };
  const Case cases[] = {
      {kLevelThree, 0, 0}, {kSpecialOnly, 0, 0}, {kSpecialOnly, 5, 1}, {kLevelSix, 0, 1},
      {kLevelSix, 7, 2},   {kLevelSeven, 0, 2},  {kLevelSeven, 4, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.code << " at " << row.level);
    // A row without Tributes has no smaller number to try, and Fill would be asked for -1
    // monsters.
    if (row.tributes > 0) {
      Board board = Goat();
      PlaceWorld(board);
      board.Fill(me, LOCATION_MZONE, row.tributes - 1);
      Card toon = board.Place(me, LOCATION_HAND, row.code);
      if (row.level) board.Affect(toon, EFFECT_CHANGE_LEVEL, row.level);
      EXPECT_FALSE(board.CanSpecialSummon(toon)) << "one Tribute short";
    }
    Board board = Goat();
    PlaceWorld(board);
    Group monsters = board.Fill(me, LOCATION_MZONE, 2);
    Card toon = board.Place(me, LOCATION_HAND, row.code);
    if (row.level) board.Affect(toon, EFFECT_CHANGE_LEVEL, row.level);
    Group tributes;
    for (Card monster : monsters) {
      if (tributes.size() < row.tributes) tributes.AddCard(monster);
    }
    // With no Tribute due there is no selection to answer, so Choose is left out of the play.
    Play play = board.SpecialSummon(toon);
    (row.tributes == 0 ? play : play.Choose(tributes)).Resolve();
    EXPECT_TRUE(toon.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), row.tributes);
    for (Card tribute : tributes) {
      EXPECT_TRUE(tribute.IsReason(REASON_COST | REASON_RELEASE));
    }
  }
}

// With every Monster Zone taken, a Toon that Tributes nothing has nowhere to go and is not offered;
// one whose Tributes free a zone still is.
TEST(GoatToons, OnAFullFieldOnlyAToonThatTributesIsOffered) {
  for (auto [code, offered] : {std::pair{kSpecialOnly, false},
                               {kLevelThree, false},
                               {kLevelSix, true},
                               {kLevelSeven, true}}) {
    SCOPED_TRACE(code);
    Board board = Goat();
    PlaceWorld(board);
    board.Fill(me, LOCATION_MZONE, 5);
    EXPECT_EQ(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, code)), offered);
  }
}

TEST(GoatToons, ACancelledTributeKeepsTheToonInTheHand) {
  Board board = Goat();
  PlaceWorld(board);
  board.Fill(me, LOCATION_MZONE, 2);
  Card toon = board.Place(me, LOCATION_HAND, kLevelSeven);
  board.SpecialSummon(toon).ChooseNothing().Resolve();
  EXPECT_TRUE(toon.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
}

// Losing the World matters only if it is destroyed while face-up. Unlike the summon, this does not
// ask whose World it was, so the Toons fall with the opponent's too; a World returned to the hand
// or destroyed face-down leaves them standing.
TEST(GoatToons, TheyFallOnlyWithAFaceUpWorldDestroyed) {
  struct Case {
    Player owner;
    Position position;
    bool destroyed_world;
    bool fall;
  };
  for (auto [owner, position, destroyed_world, fall] :
       {Case{me, POS_FACEUP, true, true}, Case{opponent, POS_FACEUP, true, true},
        Case{me, POS_FACEUP, false, false}, Case{me, POS_FACEDOWN, true, false}}) {
    SCOPED_TRACE(testing::Message() << owner.Index() << " " << position << " " << destroyed_world);
    Board board = Goat();
    Card world = PlaceWorld(board, owner, position);
    Group toons;
    for (Passcode code : {kSpecialOnly, kLevelSix, kOrdinary})
      toons.AddCard(PlaceToon(board, code));
    if (destroyed_world) {
      board.Destroy(opponent, world).Resolve();
    } else {
      board.SendToHand(opponent, world).Resolve();
    }
    // The World itself is not in the group, so the count must be 0 or 3, and a fall of only some
    // Toons fails as well.
    EXPECT_EQ(toons.Filter(&Card::IsOnField).size(), fall ? 0 : 3);
  }
}

// The Toon opposite closes the direct attack when face-up; face-down it changes nothing. The first
// two rows have no World, so going past the monsters does not depend on one.
TEST(GoatToons, TheSummonedToonsGoPastMonstersButNotPastAFaceUpToon) {
  struct Case {
    Lying their_toon;  // POS_NONE: none
    bool world;
    bool direct;
  };
  const Case cases[] = {
      {{}, false, true},
      {{.position = POS_FACEDOWN_DEFENSE}, false, true},
      {{.position = POS_FACEUP_ATTACK}, true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.their_toon.position << " " << row.world);
    Board board = Goat();
    if (row.world) PlaceWorld(board);
    Card toon = PlaceToon(board, kLevelSix);
    PlaceToon(board, kLevelThree);  // only the opponent's Toons matter
    Card plain = board.Place(opponent, LOCATION_MZONE);
    Card theirs = row.their_toon.position == POS_NONE
                      ? Card()
                      : board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TOON},
                                    row.their_toon);
    board.ToBattlePhase().Resolve();
    Card::AttackTargets targets = toon.GetAttackableTarget();
    EXPECT_EQ(targets.direct, row.direct);
    // A face-up Toon opposite also shields the ordinary monster beside it, so both checks follow
    // the same flag.
    EXPECT_EQ(targets.monsters.IsContains(plain), row.direct);
    if (theirs) {
      EXPECT_TRUE(targets.monsters.IsContains(theirs));
    }
  }
}

// From 8000, the 500 cost leaves 7500, while the Toon's hit takes 1200 from the opponent. At 499
// the cost is one point short and no attack is allowed.
TEST(GoatToons, EachAttackCostsFiveHundred) {
  Board board = Goat();
  Card toon = PlaceToon(board, kLevelThree);
  board.Attack(toon).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200);
  Board poor = Goat();
  Card other = PlaceToon(poor, kLevelSix);
  Duel::SetLP(me, 499);
  EXPECT_FALSE(poor.CanAttack(other));

  // Its cost is checked apart from a toll's, and both are paid.
  constexpr Passcode kLifeToll = 504700141;
  Board tolled = Goat();
  toon = PlaceToon(tolled, kLevelThree);
  tolled.Place(opponent, LOCATION_SZONE, kLifeToll, {.position = POS_FACEUP});
  // 600 pays the 500 once with 100 over. The attack is still allowed, and ending on 0 shows that
  // the toll took what was left.
  Duel::SetLP(me, 600);
  EXPECT_TRUE(tolled.CanAttack(toon));
  tolled.Attack(toon).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 0);
}

TEST(GoatToons, TheAttackWaitsForTheNextTurnAfterTheSummonsOfTheTable) {
  enum How { kSpecial, kFlip, kNormal };
  struct Case {
    Passcode code;
    How how;
    bool waits;
  };
  // kSpecialOnly may attack in the turn it is flipped face-up but not in the turn it is Special
  // Summoned; the other four wait after a flip too.
  for (auto [code, how, waits] :
       {Case{kSpecialOnly, kSpecial, true}, Case{kSpecialOnly, kFlip, false},
        Case{kLevelThree, kSpecial, true}, Case{kLevelThree, kFlip, true},
        Case{kLevelSix, kFlip, true}, Case{kLevelSeven, kFlip, true},
        Case{kOrdinary, kNormal, true}, Case{kOrdinary, kFlip, true},
        Case{kOrdinary, kSpecial, true}}) {
    SCOPED_TRACE(testing::Message() << code << " " << how);
    Board board = Goat();
    PlaceWorld(board);
    if (how == kFlip) {
      Card toon = board.Place(me, LOCATION_MZONE, code, {.position = POS_FACEDOWN_DEFENSE});
      board.Reposition(toon).Resolve();
      EXPECT_TRUE(toon.IsFaceup());
      EXPECT_EQ(board.CanAttack(toon), !waits);
      continue;
    }
    Card toon = board.Place(me, LOCATION_HAND, code);
    if (how == kNormal) {
      board.Summon(toon).Resolve();
    } else {
      board.SummonByEffect(toon, {.ignore_revive_limit = true}).Resolve();
    }
    EXPECT_TRUE(toon.IsOnField());
    EXPECT_EQ(board.CanAttack(toon), !waits);
  }
}

TEST(GoatToons, TheOrdinaryToonAttacksDirectlyOnlyWithItsOwnWorld) {
  for (bool world : {true, false}) {
    Board board = Goat();
    if (world) PlaceWorld(board);
    Card toon = PlaceToon(board, kOrdinary);
    // Without a monster opposite, a direct attack would be open even without the World, and both
    // passes would give true.
    board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.ToBattlePhase().Resolve();
    EXPECT_EQ(toon.GetAttackableTarget().direct, world);
  }
}

TEST(GoatToons, TheOrdinaryToonsHitDiscardsAtRandom) {
  for (int hand : {2, 0}) {
    Board board = Goat();
    PlaceWorld(board);
    Card toon = PlaceToon(board, kOrdinary);
    board.Fill(opponent, LOCATION_HAND, hand);
    // Two cards in hand make the discard a forced trigger that leaves one; with an empty hand the
    // effect must not come up at all. The damage is 1300 either way.
    Play play = board.Attack(toon);
    (hand > 0 ? play.Forced(toon) : play.NeverOffering(toon)).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1300);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), hand > 0 ? hand - 1 : 0);
    EXPECT_EQ(Duel::GetLP(me), 8000) << "no attack cost";
  }
}

}  // namespace
