#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Lying kFaceUp = {.position = POS_FACEUP};
constexpr Passcode kSwap = 504700014;
constexpr Passcode kTurnDown = 504700018;
constexpr Passcode kNoStandby = 23471572;
constexpr Passcode kFieldBreaker = 504700043;
constexpr Passcode kTwoSummons = 504700066;
constexpr Passcode kShield = 504700153;
constexpr Passcode kOneType = 504700158;
constexpr Passcode kSharedNames = 504700166;

TEST(GoatFieldRules, TheSwapIsPaidInTheOwnStandbyPhaseAndLastsWhileTheCardStays) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_SZONE, kSwap, kFaceUp);
  Card warrior =
      board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .attack = 1000, .defense = 1500});
  board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST, .attack = 200, .defense = 2000});
  board.EndTurn().NeverOffering(card).Resolve();
  board.EndTurn()
      .Trigger(card)
      .Offering({warrior})
      .Choose(warrior)
      .NoLongerOffering(card)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7300);
  EXPECT_EQ(warrior.GetAttack(), 1500);
  EXPECT_EQ(warrior.GetDefense(), 1000);
  Effect negation = board.Affect(card, EFFECT_DISABLE);
  EXPECT_EQ(warrior.GetAttack(), 1000);
  negation.Reset();
  board.Settle().Resolve();
  EXPECT_FALSE(card.IsDisabled());
  EXPECT_EQ(warrior.GetAttack(), 1500);
  board.Destroy(opponent, card).Resolve();
  EXPECT_EQ(warrior.GetAttack(), 1000);
  EXPECT_EQ(warrior.GetDefense(), 1500);
}

TEST(GoatFieldRules, TheSwapEndsWithTheFollowingTurn) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_SZONE, kSwap, kFaceUp);
  Card machine =
      board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 1000, .defense = 1500});
  board.EndTurn().Resolve();
  board.EndTurn().Trigger(card).Resolve();
  EXPECT_EQ(machine.GetAttack(), 1500);
  board.EndTurn().Resolve();
  EXPECT_EQ(machine.GetAttack(), 1500);
  board.EndTurn().Decline(card).Resolve();
  EXPECT_EQ(machine.GetAttack(), 1000);
}

TEST(GoatFieldRules, TheOpponentsMonstersAreTurnedDownAndHeldUntilTheSecondStandbyPhase) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kTurnDown);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card token = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_TOKEN});
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Activate(trap)
      .Inspect([monster] { ExpectDeclared(1, CATEGORY_POSITION, monster, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(monster.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(token.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(mine.IsPosition(POS_FACEUP_ATTACK));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanReposition(monster) || board.CanReposition(token));
  board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanReposition(token));
  board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_RULE));
}

// Only the Standby Phases of the player's after the activation count: one in which it is activated
// does not.
TEST(GoatFieldRules, TheHoldLeavesOutTheStandbyPhaseOfItsActivation) {
  for (bool in_standby : {true, false}) {
    SCOPED_TRACE(in_standby);
    Board board(kGoat);
    Card trap = board.Place(me, LOCATION_SZONE, kTurnDown);
    board.EndTurn().Resolve();
    if (in_standby) {
      board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_STANDBY); }, trap).Resolve();
    } else {
      board.EndTurn().Resolve();
      board.Activate(trap).Resolve();
    }
    ASSERT_TRUE(trap.IsOnField() && trap.IsFaceup());
    while (Duel::GetTurnCount() < 9) {
      EXPECT_TRUE(trap.IsOnField()) << Duel::GetTurnCount();
      board.EndTurn().Resolve();
    }
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_RULE));
  }
}

// A Standby Phase of the player's that is skipped is not one of the two: the hold lasts to the
// second that is played.
TEST(GoatFieldRules, TheHoldOutlastsASkippedStandbyPhase) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kTurnDown);
  Card skip = board.Place(me, LOCATION_SZONE, kNoStandby);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(trap).Resolve();
  board.Activate(skip).Resolve();
  for (int turn = 3; turn < 8; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(trap.GetTurnCounter(), 1);
  EXPECT_FALSE(board.CanReposition(monster));
  board.EndTurn().Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_RULE));
}

TEST(GoatFieldRules, TheFieldBreakerNeedsAFieldSpellAndThenDestroysEveryOne) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kFieldBreaker);
  EXPECT_FALSE(board.CanActivate(trap));
  Card theirs = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  Card mine = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Settle().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  board.EndTurn().Meanwhile([trap] { Duel::SendtoHand(trap, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(GoatFieldRules, EachPlayerMayNormalSummonTwiceWhileTheCardStays) {
  Board board(kGoat);
  Card spell = board.Place(me, LOCATION_HAND, kTwoSummons);
  Group crowd = board.Fill(opponent, LOCATION_MZONE, 3);
  EXPECT_FALSE(board.CanActivate(spell));
  board.Destroy(me, crowd[0]).Resolve();
  board.Activate(spell).Resolve();
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  board.EndTurn().Resolve();
  board.Summon(board.Place(opponent, LOCATION_HAND)).Resolve();
  board.EndTurn().Resolve();
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  board.EndTurn().Resolve();
  Card theirs = board.Place(opponent, LOCATION_HAND);
  EXPECT_TRUE(board.CanSummon(theirs));
  board.Summon(theirs).Resolve();
  board.EndTurn().Resolve();
  Card third = board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanSummon(third));
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanSummon(board.Place(opponent, LOCATION_HAND)));
  board.EndTurn().Resolve();
  Effect negation = board.Affect(spell, EFFECT_DISABLE);
  EXPECT_TRUE(board.CanSummon(third));
  negation.Reset();
  EXPECT_FALSE(board.CanSummon(third));
}

TEST(GoatFieldRules, TheShieldStopsOnlyTheOpponentsDamageAndNoDestruction) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kShield);
  Card fodder = board.Place(me, LOCATION_HAND);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 500, .defense = 500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Do(opponent, [](const Call&) {}).By(me).Respond(trap).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  board.Attack(attacker, mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Do(me, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7700);
  board.EndTurn().Resolve();
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6700);
}

TEST(GoatFieldRules, EachPlayerKeepsOneTypeAndNewcomersOfAnotherGo) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kOneType);
  Card warrior = board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  Card dragon = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  Card untyped = board.Place(me, LOCATION_MZONE, {.race = RACE_NONE});
  Card fiend = board.Place(opponent, LOCATION_MZONE, {.race = RACE_FIEND});
  Card beast = board.Place(opponent, LOCATION_MZONE, {.race = RACE_BEAST});
  board.Activate(trap).Announce(RACE_WARRIOR).By(opponent).Announce(RACE_BEAST).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE) && dragon.IsReason(REASON_RULE));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE) && untyped.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE) && beast.IsLocation(LOCATION_MZONE));
  Card other = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  EXPECT_FALSE(board.CanSummon(other));
  EXPECT_TRUE(board.CanSet(other));
  Card hidden = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  board.SummonByEffect(hidden, {.position = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE}).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_MZONE) && hidden.IsPosition(POS_FACEDOWN_DEFENSE));
  Card their_hidden = board.Place(opponent, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.SummonByEffect(their_hidden, {.position = POS_FACEUP_ATTACK | POS_FACEDOWN_DEFENSE})
      .Resolve();
  EXPECT_TRUE(their_hidden.IsLocation(LOCATION_MZONE) &&
              their_hidden.IsPosition(POS_FACEDOWN_DEFENSE));
  board.ChangePosition(me, hidden, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(hidden.IsLocation(LOCATION_GRAVE));
  board.Destroy(me, warrior).Resolve();
  Card next = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  EXPECT_TRUE(board.CanSummon(next));
  board.EndTurn().Resolve();
  Card their_dragon = board.Place(opponent, LOCATION_HAND, {.race = RACE_DRAGON});
  EXPECT_FALSE(board.CanSummon(their_dragon));
  EXPECT_TRUE(board.CanSummon(board.Place(opponent, LOCATION_HAND, {.race = RACE_BEAST})));
}

TEST(GoatFieldRules, MonstersThatShareANameGainFiveHundredEach) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kSharedNames);
  Card first = board.Place(me, LOCATION_MZONE, {.code = 7100});
  Card second = board.Place(opponent, LOCATION_MZONE, {.code = 7100});
  Card third = board.Place(me, LOCATION_MZONE, {.code = 7100}, {.position = POS_FACEDOWN_DEFENSE});
  Card alone = board.Place(me, LOCATION_MZONE, {.code = 7101});
  board.Activate(trap).Resolve();
  EXPECT_EQ(first.GetAttack(), 1500);
  EXPECT_EQ(second.GetDefense(), 1500);
  EXPECT_EQ(alone.GetAttack(), 1000);
  board.ChangePosition(me, third, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(first.GetAttack(), 1500);
  board.Destroy(me, second).Resolve();
  EXPECT_EQ(first.GetAttack(), 1500);
  board.Destroy(me, third).Resolve();
  EXPECT_EQ(first.GetAttack(), 1000);
}

TEST(GoatFieldRules, TheSharedNameBoostMayBeActivatedAtDamageCalculation) {
  Board board(kGoat);
  Card trap = board.Place(me, LOCATION_SZONE, kSharedNames);
  board.Place(me, LOCATION_MZONE, {.code = 7100});
  Card attacker = board.Place(me, LOCATION_MZONE, {.code = 7100});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(attacker, defender)
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_DAMAGE_CAL; }, trap)
      .Resolve();
  EXPECT_TRUE(trap.IsFaceup());
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE) && attacker.IsLocation(LOCATION_MZONE));
}

}  // namespace
