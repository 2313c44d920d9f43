#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kEscapeAndBurn = 10449150, kTemporaryEscape = 22318971, kDuck = 24291651,
                   kDrawOnAttack = 26046205, kGrowing = 27143874, kRedirect = 2732323,
                   kBorrow = 11508758, kDelayedTake = 14729426, kFacedownBreaker = 16222645,
                   kReptileBreaker = 18372968, kWallBreaker = 19612721, kPendulum = 22200403,
                   kEquipBomb = 26302522, kReflect = 2851070;

// The opponent's turn, in which they attack my monster.
struct Attacked {
  Board board{{.turn_player = opponent}};
  Card mine;
  Card attacker;
  Attacked(Passcode code, Position position, const Plain& theirs = {.attack = 0}) {
    mine = board.Place(me, LOCATION_MZONE, code, {.position = position});
    attacker = board.Place(opponent, LOCATION_MZONE, theirs);
  }
};

TEST(BattleStarters, TheEscapeReturnsAtMyStandbyPhaseAndBurns) {
  Attacked a(kEscapeAndBurn, POS_FACEUP_ATTACK);
  a.board.Attack(a.attacker, a.mine).Trigger(a.mine).By(opponent).No().Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_REMOVED));
  std::optional<OperationInfo> burn;
  a.board.EndTurn()
      .Forced(a.mine)
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, a.mine, PLAYER_0);
        burn = Duel::GetOperationInfo(1, CATEGORY_DAMAGE);
      })
      .Resolve();
  // The return declares the burn that its summon brings.
  ASSERT_TRUE(burn);
  EXPECT_EQ(burn->player, opponent);
  EXPECT_EQ(burn->param, 1000);
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  // Gone from the banishment before its return resolves, it does not come back.
  Attacked b(kEscapeAndBurn, POS_FACEUP_ATTACK);
  b.board.Attack(b.attacker, b.mine).Trigger(b.mine).By(opponent).No().Resolve();
  b.board.EndTurn()
      .Forced(b.mine)
      .Meanwhile([&] { Duel::SendtoGrave(b.mine, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(b.mine.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// A Standby Phase of mine that is skipped is not the one: it comes back in the next that is played.
TEST(BattleStarters, TheEscapeOutlastsASkippedStandbyPhase) {
  Attacked a(kEscapeAndBurn, POS_FACEUP_ATTACK);
  a.board.Attack(a.attacker, a.mine).Trigger(a.mine).By(opponent).No().Resolve();
  Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  a.board.EndTurn().Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_REMOVED));
  a.board.EndTurn().Resolve();
  a.board.EndTurn().Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

// My next Standby Phase that is played uses the return up even when I cannot activate it there: it
// comes in no later one.
TEST(BattleStarters, TheEscapeKeptFromReturningInMyStandbyPhaseStaysBanished) {
  Attacked a(kEscapeAndBurn, POS_FACEUP_ATTACK);
  a.board.Attack(a.attacker, a.mine).Trigger(a.mine).By(opponent).No().Resolve();
  a.board.Affect(me, EFFECT_CANNOT_ACTIVATE).SetReset(RESET_PHASE | PHASE_STANDBY);
  a.board.EndTurn().Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(a.mine.HasFlagEffect(kEscapeAndBurn));
  a.board.EndTurn().Resolve();
  a.board.EndTurn().Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(BattleStarters, TheEscapeIsOptionalAndNeedsToBeBanishable) {
  for (bool can_banish : {true, false}) {
    Attacked a(kEscapeAndBurn, POS_FACEUP_ATTACK);
    if (!can_banish) a.board.Affect(a.mine, EFFECT_CANNOT_REMOVE);
    if (can_banish) {
      a.board.Attack(a.attacker, a.mine).Decline(a.mine).Resolve();
    } else {
      a.board.Attack(a.attacker, a.mine).Resolve();
    }
    EXPECT_TRUE(a.mine.IsLocation(LOCATION_MZONE));
  }
  // Banished by other means, it stays banished.
  Board board;
  Card banished = board.Place(me, LOCATION_REMOVED, kEscapeAndBurn);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

TEST(BattleStarters, TheTemporaryEscapeCostsAnotherMonster) {
  Attacked a(kTemporaryEscape, POS_FACEUP_DEFENSE);
  Card other = a.board.Place(me, LOCATION_MZONE), kept = a.board.Place(me, LOCATION_MZONE);
  a.board.Affect(a.attacker, EFFECT_INDESTRUCTABLE_BATTLE, 1);  // it goes on to attack `kept`
  a.board.Attack(a.attacker, a.mine).Trigger(a.mine).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(a.attacker.IsHasEffect(EFFECT_MUST_ATTACK));
  a.board.EndTurn().Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_MZONE) && a.mine.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  // An attacker turned face-down meanwhile is not made to attack.
  Attacked b(kTemporaryEscape, POS_FACEUP_DEFENSE);
  b.board.Place(me, LOCATION_MZONE);
  b.board.Attack(b.attacker, b.mine)
      .Trigger(b.mine)
      .Meanwhile([&] { Duel::ChangePosition(b.attacker, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(b.mine.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(b.attacker.IsHasEffect(EFFECT_MUST_ATTACK));
}

TEST(BattleStarters, TheTemporaryEscapeBroughtBackAndBanishedAgainMeanwhileStaysAway) {
  Attacked a(kTemporaryEscape, POS_FACEUP_DEFENSE);
  a.board.Place(me, LOCATION_MZONE);
  a.board.Attack(a.attacker, a.mine).Trigger(a.mine).Resolve();
  a.board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(a.mine, opponent); }).Resolve();
  a.board
      .Do(opponent,
          [&](const Call&) { Duel::Remove(a.mine, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY); })
      .Resolve();
  a.board.EndTurn().Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_REMOVED));
}

TEST(BattleStarters, TheTemporaryEscapeNeedsFaceupDefenseAndACost) {
  for (auto [position, with_other] :
       {std::pair(POS_FACEUP_ATTACK, true), {POS_FACEUP_DEFENSE, false}}) {
    Attacked a(kTemporaryEscape, position);
    if (with_other) a.board.Place(me, LOCATION_MZONE);
    a.board.Attack(a.attacker, a.mine).Resolve();  // not offered
    EXPECT_TRUE(a.mine.IsLocation(LOCATION_MZONE));
  }
}

TEST(BattleStarters, TheDuckTurnsToDefenseOnlyFromAttack) {
  for (bool take : {true, false}) {
    Attacked a(kDuck, POS_FACEUP_ATTACK, {.attack = 1550});  // below its 1600 DEF
    if (take) {
      a.board.Attack(a.attacker, a.mine).Trigger(a.mine).Resolve();
    } else {
      a.board.Attack(a.attacker, a.mine).Decline(a.mine).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(me), take ? 8000 : 7950);
    EXPECT_EQ(a.mine.IsLocation(LOCATION_MZONE), take);
  }
  Attacked a(kDuck, POS_FACEUP_DEFENSE);
  a.board.Attack(a.attacker, a.mine).Resolve();  // not offered
  // Set meanwhile, it is not turned face-up (and, the attacker gone, no battle flips it).
  Attacked set(kDuck, POS_FACEUP_ATTACK);
  set.board.Attack(set.attacker, set.mine)
      .Trigger(set.mine)
      .Meanwhile([&] {
        Duel::ChangePosition(set.mine, POS_FACEDOWN_DEFENSE);
        Duel::SendtoHand(set.attacker, REASON_EFFECT);
      })
      .Resolve();
  EXPECT_TRUE(set.mine.IsPosition(POS_FACEDOWN_DEFENSE));
}

TEST(BattleStarters, TheDrawIsForcedInFaceupAttackOnly) {
  for (auto [position, draws] : {std::pair(POS_FACEUP_ATTACK, true), {POS_FACEUP_DEFENSE, false}}) {
    Attacked a(kDrawOnAttack, position);
    a.board.Attack(a.attacker, a.mine).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), draws ? 1 : 0);
  }
}

TEST(BattleStarters, TheGainsAddUpUntilItAttacks) {
  Attacked a(kGrowing, POS_FACEUP_ATTACK, {.attack = 3000});
  Card second = a.board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card third = a.board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  a.board.Attack(a.attacker, a.mine).Resolve();
  a.board.Attack(second, a.mine).Resolve();
  a.board.Attack(third, a.mine).Resolve();
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_MZONE));  // not destroyed by battle
  EXPECT_EQ(a.mine.GetAttack(), 4000);
  EXPECT_EQ(a.mine.GetDefense(), 4000);
  a.board.EndTurn().Resolve();
  a.board.Attack(a.mine, a.attacker).Resolve();
  EXPECT_EQ(a.mine.GetAttack(), 1000);
  EXPECT_EQ(a.mine.GetDefense(), 1000);
}

TEST(BattleStarters, NoGainForACardTurnedFacedownMeanwhile) {
  Attacked a(kGrowing, POS_FACEUP_ATTACK);
  a.board.Attack(a.attacker, a.mine)
      .Meanwhile([&] { Duel::ChangePosition(a.mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(a.mine.GetAttack(), 1000);
}

TEST(BattleStarters, TheRevivedDragonBattlesTheAttacker) {
  for (auto [level, race, revived] :
       {std::tuple(7, RACE_DRAGON, true), {6, RACE_DRAGON, false}, {7, RACE_WYRM, false}}) {
    Attacked a(kRedirect, POS_FACEUP_ATTACK, {.attack = 2000});
    Card dragon = a.board.Place(me, LOCATION_GRAVE, {.race = race, .level = level, .attack = 2500});
    if (revived) {
      a.board.Attack(a.attacker, a.mine).Forced(a.mine).Resolve();
    } else {
      a.board.Attack(a.attacker, a.mine).Forced(a.mine).Resolve();
    }
    EXPECT_EQ(dragon.IsLocation(LOCATION_MZONE) && dragon.IsControler(me), revived);
    EXPECT_EQ(a.attacker.IsLocation(LOCATION_GRAVE), revived);
    EXPECT_EQ(a.mine.IsLocation(LOCATION_GRAVE), !revived);
  }
  // Of two, I pick the one that is revived.
  Attacked a(kRedirect, POS_FACEUP_ATTACK, {.attack = 2000});
  Card picked =
      a.board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON, .level = 7, .attack = 2500});
  Card left = a.board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON, .level = 8});
  a.board.Attack(a.attacker, a.mine).Forced(a.mine).Choose({picked}).Resolve();
  EXPECT_TRUE(picked.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(left.IsLocation(LOCATION_GRAVE));
}

// An attacker that left the battle while the trigger waits is not made to battle the Dragon: back
// on the field as a new card it is none, and taken by me it attacks for no one.
TEST(BattleStarters, TheRevivedDragonBattlesNoAttackerThatLeftTheBattle) {
  for (const WhileItWaits& way : {kBanishedAndReturned, kTaken}) {
    SCOPED_TRACE(way.what);
    Attacked a(kRedirect, POS_FACEUP_ATTACK, {.attack = 2000});
    Card dragon =
        a.board.Place(me, LOCATION_GRAVE, {.race = RACE_DRAGON, .level = 7, .attack = 2500});
    a.board.Attack(a.attacker, a.mine)
        .Forced(a.mine)
        .Meanwhile([&] { way.befalls(a.attacker); })
        .Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(a.attacker.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
  }
}

TEST(BattleStarters, TheBorrowedMonsterBattlesAtOnceAndReturns) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kBorrow);
  Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card borrowed = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(fiend, attacked).Trigger(fiend).Choose({borrowed}).Resolve();
  EXPECT_TRUE(attacked.IsLocation(LOCATION_GRAVE));  // the borrowed monster destroyed it
  EXPECT_TRUE(borrowed.IsControler(me));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
  EXPECT_TRUE(borrowed.IsHasEffect(EFFECT_CANNOT_DIRECT_ATTACK));
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(borrowed.IsControler(opponent));
}

TEST(BattleStarters, AMonsterTurnedFacedownMeanwhileIsNotBorrowed) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kBorrow);
  Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card borrowed = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(fiend, attacked)
      .Trigger(fiend)
      .Choose({borrowed})
      .Meanwhile([&] { Duel::ChangePosition(borrowed, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(borrowed.IsControler(opponent));
}

// Banished and put back while its link waits, the card is a new one: the take-over and its battle
// still come, but the ban on attacking is the declaring card's alone, which does not go on to
// battle the monster that it attacked.
TEST(BattleStarters, TheAttackBanIsForTheDeclaringCardAlone) {
  for (bool returned : {false, true}) {
    Board board;
    Card fiend = board.Place(me, LOCATION_MZONE, kBorrow);
    Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Affect(attacked, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    Card borrowed = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Attack(fiend, attacked)
        .Trigger(fiend)
        .Choose({borrowed})
        .Meanwhile([&] {
          if (!returned) return;
          Duel::Remove(fiend, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
          Duel::ReturnToField(fiend);
        })
        .Resolve();
    ASSERT_TRUE(fiend.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(borrowed.IsControler(me)) << returned;
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500) << returned;
    // The declaring card's attack ends there; a new card may still attack.
    EXPECT_EQ(board.CanAttack(fiend), returned);
  }
}

TEST(BattleStarters, NoBorrowingForADirectAttackOrASingleMonster) {
  for (int theirs : {0, 1}) {
    Board board;
    Card fiend = board.Place(me, LOCATION_MZONE, kBorrow);
    Card target = theirs ? board.Place(opponent, LOCATION_MZONE, {.attack = 0}) : Card();
    board.Attack(fiend, target).Resolve();  // not offered
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600);
  }
}

TEST(BattleStarters, TheAttackerIsTakenAtTheEndOfTheBattlePhase) {
  enum { kTaken, kInDefense, kReturned };
  for (int way : {kTaken, kInDefense, kReturned}) {
    Attacked a(kDelayedTake, way == kInDefense ? POS_FACEUP_DEFENSE : POS_FACEUP_ATTACK);
    a.board.Affect(a.attacker, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    a.board.Attack(a.attacker, a.mine).Resolve();
    if (way == kReturned) {
      a.board
          .Do(opponent,
              [&](const Call&) {
                Duel::Remove(a.attacker, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
                Duel::ReturnToField(a.attacker);
              })
          .Resolve();
    }
    a.board.ToMainPhase2().Resolve();
    EXPECT_EQ(a.attacker.IsControler(me), way == kTaken);
  }
}

TEST(BattleStarters, FacedownDefendersAreDestroyedAtTheStartOfTheDamageStep) {
  for (Position position : {POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK}) {
    Board board;
    Card machine = board.Place(me, LOCATION_MZONE, kFacedownBreaker);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                              {.position = position});
    board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(machine, theirs).Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), position == POS_FACEDOWN_DEFENSE);
  }
}

TEST(BattleStarters, TheReptileBreakerNeedsAnotherFaceupReptileThroughout) {
  enum { kDestroys, kNoReptile, kFacedownReptile, kReptileLeaves };
  for (int way : {kDestroys, kNoReptile, kFacedownReptile, kReptileLeaves}) {
    Board board;
    Card reptile = board.Place(me, LOCATION_MZONE, kReptileBreaker);
    Card other = board.Place(
        me, LOCATION_MZONE, {.race = way == kNoReptile ? RACE_DINOSAUR : RACE_REPTILE},
        {.position = way == kFacedownReptile ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 3000},
                              {.position = POS_FACEDOWN_DEFENSE});
    if (way == kReptileLeaves) {
      board.Attack(reptile, theirs)
          .Meanwhile([&] { Duel::Destroy(other, REASON_EFFECT); })
          .Resolve();
    } else {
      board.Attack(reptile, theirs).Resolve();
    }
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), way == kDestroys);
  }
}

TEST(BattleStarters, TheWallBreakerNeedsTwoThousandDefense) {
  for (auto [defense, destroyed] : {std::pair(2000, true), {1999, false}}) {
    Board board;
    Card rock = board.Place(me, LOCATION_MZONE, kWallBreaker);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = defense},
                              {.position = POS_FACEUP_DEFENSE});
    board.Attack(rock, theirs).Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_GRAVE), destroyed);
    EXPECT_EQ(Duel::GetLP(me), destroyed ? 8000 : 8000 - (defense - 1700));
  }
}

// Banished and returned, or sent to the hand, while its link waits, the wall breaker attacks no
// more: the wall stays.
TEST(BattleStarters, TheWallBreakerThatLeftItsAttackDestroysNothing) {
  constexpr WhileItWaits kSentToTheHand = {
      "sent to the hand", [](Card card) { Duel::SendtoHand(card, REASON_EFFECT); }};
  for (const WhileItWaits& meanwhile : {kBanishedAndReturned, kSentToTheHand}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card rock = board.Place(me, LOCATION_MZONE, kWallBreaker);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 2000},
                            {.position = POS_FACEUP_DEFENSE});
    board.Attack(rock, wall).Forced(rock).Meanwhile([&] { meanwhile.befalls(rock); }).Resolve();
    EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
  }
}

// Banished and returned by an earlier link's cost before its trigger is placed, under rules where
// the trigger follows it, the wall breaker is no longer the attacker: its trigger is not activated.
TEST(BattleStarters, TheWallBreakerThatCameBackANewCardIsNotActivated) {
  Board board({.mode = DUEL_MODE_MR4});
  Card rock = board.Place(me, LOCATION_MZONE, kWallBreaker);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 2000},
                          {.position = POS_FACEUP_DEFENSE});
  Card mover = board.Place(me, LOCATION_MZONE);
  BanishesAndReturnsOnceOn(mover, EVENT_BATTLE_CONFIRM, rock);
  board.Attack(rock, wall).Forced(mover).NeverOffering(rock).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
}

// The Pendulum monster placed with as many cards in the Pendulum Zones, split between the players.
Card PlacePendulum(Board& board, int count) {
  for (int i = 0; i < count; ++i) {
    board.Place(i % 2 ? opponent : me, LOCATION_PZONE, {.type = TYPE_PENDULUM, .scale = 1},
                {.sequence = i / 2});
  }
  return board.Place(me, LOCATION_MZONE, kPendulum);
}

TEST(BattleStarters, ThePendulumCountSwitchesTheStatisticsOn) {
  for (auto [count, atk] : {std::pair(0, 1800), {1, 2600}}) {
    Board board;
    Card machine = PlacePendulum(board, count);
    EXPECT_EQ(machine.GetAttack(), atk);
    EXPECT_EQ(machine.GetDefense(), atk - 200);
  }
}

TEST(BattleStarters, FromTwoItDestroysAPendulumSummonedOpponent) {
  for (auto [count, summoned, destroyed] : {std::tuple(2, SUMMON_TYPE_PENDULUM, true),
                                            {1, SUMMON_TYPE_PENDULUM, false},
                                            {2, SUMMON_TYPE_SPECIAL, false}}) {
    Board board;
    Card machine = PlacePendulum(board, count);
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_PENDULUM, .attack = 0, .scale = 1},
                    {.summoned = summoned});
    board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(machine, theirs).Resolve();
    EXPECT_EQ(theirs.IsOnField(), !destroyed);
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);  // no draw below 4
  }
}

// The battle-start destruction takes the monster only while it is still in the battle: one turned
// face-down and back, or taken, still is; one banished and returned is a new card.
TEST(BattleStarters, FromTwoItDestroysOnlyAnOpponentStillInTheBattle) {
  for (auto [befalls, destroyed] :
       {std::pair(kTurnedFaceDownAndUp, true), {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card machine = PlacePendulum(board, 2);
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_PENDULUM, .attack = 0, .scale = 1},
                    {.summoned = SUMMON_TYPE_PENDULUM});
    board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(machine, theirs).Meanwhile([&] { befalls.befalls(theirs); }).Resolve();
    EXPECT_EQ(theirs.IsOnField(), !destroyed);
  }
}

TEST(BattleStarters, FromThreeTheOpponentMustAttackIt) {
  for (int count : {2, 3}) {
    Board board;
    Card machine = PlacePendulum(board, count);
    Card other = board.Place(me, LOCATION_MZONE);
    board.EndTurn().Resolve();
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(static_cast<bool>(theirs.IsHasEffect(EFFECT_MUST_ATTACK)), count == 3);
    Group attackable = theirs.GetAttackableTarget().monsters;
    EXPECT_TRUE(attackable.IsContains(machine));
    EXPECT_EQ(attackable.IsContains(other), count < 3);
  }
}

TEST(BattleStarters, AtFourItDrawsForEachMonsterItDestroys) {
  Board board;
  Card machine = PlacePendulum(board, 4);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(machine, theirs).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  // By its own effect: the battle-start destruction of a Pendulum Summoned monster.
  Board second;
  Card other = PlacePendulum(second, 4);
  Card pendulum =
      second.Place(opponent, LOCATION_MZONE, {.type = TYPE_PENDULUM, .attack = 0, .scale = 1},
                   {.summoned = SUMMON_TYPE_PENDULUM});
  second.Attack(other, pendulum).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  // Another card's destruction by effect draws nothing.
  Board third;
  PlacePendulum(third, 4);
  third.Destroy(me, third.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(BattleStarters, TheBombEquipsItselfAndDestroysItsHolderAtTheirStandbyPhase) {
  Attacked a(kEquipBomb, POS_FACEDOWN_DEFENSE, {.attack = 1700});
  a.board.Attack(a.attacker, a.mine).Resolve();
  EXPECT_EQ(a.mine.GetEquipTarget(), a.attacker);
  a.board.EndTurn().Resolve();  // my turn: nothing yet
  EXPECT_TRUE(a.attacker.IsOnField());
  a.board.EndTurn().Resolve();
  EXPECT_TRUE(a.attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1700);
  // Destroyed before its trigger resolves, it spares the holder.
  Attacked b(kEquipBomb, POS_FACEDOWN_DEFENSE, {.attack = 1700});
  b.board.Attack(b.attacker, b.mine).Resolve();
  b.board.EndTurn().Resolve();
  b.board.EndTurn()
      .Forced(b.mine)
      .Meanwhile([&] { Duel::Destroy(b.mine, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(b.mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(b.attacker.IsOnField());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(BattleStarters, TheBombDestroysItselfWithoutAZoneOrFacingUpOnly) {
  enum { kNoZone, kFaceup };
  for (int way : {kNoZone, kFaceup}) {
    Attacked a(kEquipBomb, way == kFaceup ? POS_FACEUP_DEFENSE : POS_FACEDOWN_DEFENSE);
    if (way == kNoZone) a.board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    a.board.Attack(a.attacker, a.mine).Resolve();
    EXPECT_FALSE(a.mine.GetEquipTarget());
    EXPECT_EQ(a.mine.IsLocation(LOCATION_GRAVE), way == kNoZone);
  }
}

TEST(BattleStarters, TheReflectionBurnsAndThenDestroysItself) {
  for (bool prevented : {false, true}) {
    Attacked a(kReflect, POS_FACEUP_ATTACK, {.attack = 1000});
    if (prevented) a.board.Affect(opponent, EFFECT_NO_EFFECT_DAMAGE, 1);
    a.board.Attack(a.attacker, a.mine).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), prevented ? 8000 - 300 : 8000 - 1000 - 300);
    EXPECT_EQ(a.mine.IsLocation(LOCATION_GRAVE), !prevented);
  }
  // The self-destruction spares a card that has left the field meanwhile.
  {
    Attacked a(kReflect, POS_FACEUP_ATTACK, {.attack = 1000});
    a.board.Attack(a.attacker, a.mine)
        .Forced(a.mine, 1)
        .Meanwhile([&] { Duel::SendtoHand(a.mine, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(a.mine.IsLocation(LOCATION_HAND));
  }
  Attacked a(kReflect, POS_FACEUP_DEFENSE, {.attack = 1000});
  a.board.Attack(a.attacker, a.mine).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// What befalls the attacked card while its burn waits: turned face-down and up again, it is still
// the card of the battle, and it burns and then destroys itself; taken, it still burns, but the
// battle of an attacker and a target of one side comes to no damage calculation, after which it
// would destroy itself; banished and returned, it is a new card outside the battle, and nothing
// happens. Nor does anything happen once the attacker was banished and returned: a new card, it
// is no longer the attacker whose ATK the card deals.
TEST(BattleStarters, TheReflectionBurnsOnlyForTheCardStillInItsBattle) {
  struct Case {
    WhileItWaits meanwhile;
    bool to_the_attacker;
    bool burns;
    bool destroyed;
  };
  for (Case row : {Case{kTurnedFaceDownAndUp, false, true, true},
                   {kTaken, false, true, false},
                   {kBanishedAndReturned, false, false, false},
                   {kBanishedAndReturned, true, false, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    SCOPED_TRACE(row.to_the_attacker ? "the attacker" : "the attacked card");
    Attacked a(kReflect, POS_FACEUP_ATTACK, {.attack = 1000});
    a.board.Attack(a.attacker, a.mine)
        .Forced(a.mine, 0)
        .Meanwhile([&] { row.meanwhile.befalls(row.to_the_attacker ? a.attacker : a.mine); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent) <= 8000 - 1000, row.burns);
    EXPECT_EQ(a.mine.IsLocation(LOCATION_GRAVE), row.destroyed);
  }
}

// The damage is the attacker's ATK at resolution, raised in answer to the trigger.
TEST(BattleStarters, TheReflectionBurnsTheAttackAtResolution) {
  Attacked a(kReflect, POS_FACEUP_ATTACK, {.attack = 1000});
  a.board.Attack(a.attacker, a.mine)
      .Forced(a.mine, 0)
      .Meanwhile([&] { a.board.Affect(a.attacker, EFFECT_UPDATE_ATTACK, 200); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1200 - 100);
  EXPECT_TRUE(a.mine.IsLocation(LOCATION_GRAVE));
}

// Banished and put back while its link waits, the card is a new one, and what another effect gave
// it since stays.
TEST(BattleStarters, TheGainsAreClearedFromNoLaterLifeOfTheCard) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE, kGrowing);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(mine, wall)
      .Meanwhile([&] {
        Duel::Remove(mine, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(mine);
        step::Give(wall, mine, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD_DISABLE);
      })
      .Resolve();
  ASSERT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(mine.GetAttack(), 1500);
}

// Turned face-down and back, or taken by the opponent, while its link waits, the card is still the
// one that attacked: what another effect has given it since, with a reset of the same kind, goes
// too.
TEST(BattleStarters, TheGainsAreClearedFromACardTurnedFaceDownAndBackOrTaken) {
  for (bool taken : {false, true}) {
    SCOPED_TRACE(taken);
    Board board;
    Card mine = board.Place(me, LOCATION_MZONE, kGrowing);
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
    const int printed = mine.GetAttack();
    board.Attack(mine, wall)
        .Meanwhile([&] {
          if (taken) {
            Duel::GetControl(mine, opponent);
          } else {
            Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE);
            Duel::ChangePosition(mine, POS_FACEUP_ATTACK);
          }
          step::Give(wall, mine, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD_DISABLE);
        })
        .Resolve();
    ASSERT_EQ(mine.IsControler(opponent), taken);
    EXPECT_EQ(mine.GetAttack(), printed);
  }
}

}  // namespace
