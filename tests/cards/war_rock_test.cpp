#include "board.h"

namespace {

constexpr Passcode kNegator = 10497636, kDirect = 18558867, kCall = 19275188, kFollower = 19771459;

const Plain kWarRock = {.setcodes = {SET_WAR_ROCK}};

// Only an EARTH Warrior in a battle marks its controller; a battle between two marks both players.
TEST(WarRock, ABattleOfEarthWarriorsMarksTheirControllers) {
  Board board;
  board.Place(me, LOCATION_HAND, kDirect);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  board.Attack(mine, board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  EXPECT_TRUE(Duel::HasFlagEffect(me, kDirect) && Duel::HasFlagEffect(opponent, kDirect));
  EXPECT_FALSE(Duel::HasFlagEffect(me, kNegator));

  Board others;
  others.Place(me, LOCATION_HAND, kDirect);
  Card fiend = others.Place(me, LOCATION_MZONE, {.race = RACE_FIEND, .attack = 2000});
  others.Attack(fiend, others.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WIND}))
      .Resolve();
  EXPECT_FALSE(Duel::HasFlagEffect(me, kDirect) || Duel::HasFlagEffect(opponent, kDirect));
}

// Offered in the Battle Phase after a battle; it may attack directly and the family gains 200 ATK
// until the end of the opponent's turn. The other card's mark does not open it.
TEST(WarRock, TheDirectAttackerBoostsAfterABattle) {
  Board board;
  Card direct = board.Place(me, LOCATION_MZONE, kDirect);
  Card ally = board.Place(me, LOCATION_MZONE, kWarRock);
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(direct));
  Duel::RegisterFlagEffect(me, kNegator, RESET_PHASE | PHASE_END);
  EXPECT_FALSE(board.CanActivate(direct));
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(ally, weak).Resolve();
  board.Activate(direct).Resolve();
  EXPECT_EQ(direct.GetAttack(), 2000);
  EXPECT_EQ(ally.GetAttack(), 1200);
  EXPECT_TRUE(direct.IsHasEffect(EFFECT_DIRECT_ATTACK));
  EXPECT_FALSE(board.CanActivate(direct));
  board.EndTurn().Resolve();
  EXPECT_EQ(ally.GetAttack(), 1200);
  board.EndTurn().Resolve();
  EXPECT_EQ(ally.GetAttack(), 1000);
}

TEST(WarRock, TheNegatorBoostsWithASecondAttackOnMonsters) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.ToBattlePhase().Resolve();
  Duel::RegisterFlagEffect(me, kNegator, RESET_PHASE | PHASE_END);
  board.Activate(negator, 1).Resolve();
  EXPECT_EQ(negator.GetAttack(), 2600);
  EXPECT_TRUE(negator.IsHasEffect(EFFECT_EXTRA_ATTACK_MONSTER));
  EXPECT_FALSE(board.CanActivate(negator, 1));
}

// Turned face-down before its boost resolves, it gets no privilege that would stay once it is
// flipped, and the family gains the 200 ATK all the same.
TEST(WarRock, TurnedFaceDownFirstTheBoosterGetsNoPrivilege) {
  struct Case {
    Passcode code;
    int description;
    EffectCode privilege;
  };
  for (auto [code, description, privilege] :
       {Case{kDirect, 0, EFFECT_DIRECT_ATTACK}, {kNegator, 1, EFFECT_EXTRA_ATTACK_MONSTER}}) {
    SCOPED_TRACE(code);
    Board board;
    Card booster = board.Place(me, LOCATION_MZONE, code);
    Card ally = board.Place(me, LOCATION_MZONE, kWarRock);
    board.ToBattlePhase().Resolve();
    Duel::RegisterFlagEffect(me, code, RESET_PHASE | PHASE_END);
    board.Activate(booster, description)
        .Meanwhile([&] { Duel::ChangePosition(booster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_EQ(ally.GetAttack(), 1200);
    board.ChangePosition(me, booster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_FALSE(booster.IsHasEffect(privilege));
  }
}

// Attacking a face-up monster negates it and every monster of its name for the turn; not offered
// on a direct attack.
TEST(WarRock, TheNegatorNegatesTheMonsterItBattlesAndItsName) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card theirs = board.Place(opponent, LOCATION_MZONE,
                            {.code = 900300001, .type = TYPE_EFFECT, .attack = 3000});
  board.Attack(negator, theirs).Trigger(negator).Resolve();
  EXPECT_TRUE(theirs.IsDisabled());
  Card later = board.Place(opponent, LOCATION_HAND,
                           {.code = 900300001, .type = TYPE_EFFECT, .attack = 3000});
  board.SummonByEffect(later).Resolve();
  EXPECT_TRUE(later.IsDisabled());

  Board direct;
  Card attacker = direct.Place(me, LOCATION_MZONE, kNegator);
  direct.Attack(attacker).NeverOffering(attacker).Resolve();
}

TEST(WarRock, TheNegatorIsProtectedFromTheOpponentsEffects) {
  Board board;
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  board.Destroy(opponent, negator).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));
  board.Destroy(me, negator).Resolve();
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
}

// From the hand it answers the battle destruction of an EARTH Warrior of mine, and is banished on
// leaving; from the Graveyard it does not answer its own.
TEST(WarRock, TheDirectAttackerReturnsWhenAnEarthWarriorFalls) {
  Board board({.turn_player = opponent});
  Card direct = board.Place(me, LOCATION_HAND, kDirect);
  Card second = board.Place(me, LOCATION_HAND, kDirect);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 100});
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 100});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Affect(attacker, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(attacker, warrior).By(me).Trigger(direct).Resolve();
  EXPECT_TRUE(direct.IsLocation(LOCATION_MZONE));
  // Once per turn for the name: the second copy does not answer the next fall.
  board.Attack(attacker, other).NeverOffering(second).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, direct).Resolve();
  EXPECT_TRUE(direct.IsLocation(LOCATION_REMOVED));

  Board own({.turn_player = opponent});
  Card itself = own.Place(me, LOCATION_MZONE, kDirect, {.position = POS_FACEUP_DEFENSE});
  own.Attack(own.Place(opponent, LOCATION_MZONE, {.attack = 3000}), itself)
      .NeverOffering(itself)
      .Resolve();
  EXPECT_TRUE(itself.IsLocation(LOCATION_GRAVE));
}

// In the opponent's Battle Phase, outnumbered, it calls a War Rock that their monsters must attack.
TEST(WarRock, TheCallSummonsAMonsterThatTheOpponentMustAttack) {
  Board board({.turn_player = opponent});
  Card call = board.Place(me, LOCATION_SZONE, kCall);
  Card called = board.Place(me, LOCATION_DECK, kWarRock);
  Card other = board.Place(me, LOCATION_DECK, kWarRock);
  board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(call));
  board.Fill(opponent, LOCATION_MZONE, 4);  // their field full, mine not
  board.ToBattlePhase().By(me).Respond(call).Offering({called, other}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  EXPECT_EQ(targets.monsters.size(), 1u);
  EXPECT_EQ(targets.monsters.GetFirst(), called);
  board.Place(me, LOCATION_DECK, kWarRock);
  EXPECT_FALSE(
      board.CanActivate(board.Place(me, LOCATION_SZONE, kCall, {.position = POS_FACEDOWN})));

  Board own;
  Card mine_call = own.Place(me, LOCATION_SZONE, kCall);
  Card own_called = own.Place(me, LOCATION_DECK, kWarRock);
  own.Fill(opponent, LOCATION_MZONE, 2);
  own.ToBattlePhase().Respond(mine_call).Resolve();
  EXPECT_TRUE(own_called.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(own_called.IsHasEffect(EFFECT_ONLY_ATTACK_MONSTER));
}

TEST(WarRock, TheFollowerJoinsANormalSummonedEarthWarrior) {
  for (auto [race, offered] : {std::pair(RACE_WARRIOR, true), {RACE_FIEND, false}}) {
    Board board;
    Card follower = board.Place(me, LOCATION_HAND, kFollower);
    Card summoned = board.Place(me, LOCATION_HAND, {.race = race});
    if (offered) {
      // Summoned in the middle of an effect that goes on after it.
      board
          .Do(me,
              [&](const Call&) {
                Duel::Summon(me, summoned);
                Duel::BreakEffect();
                Duel::Damage(opponent, 100, REASON_EFFECT);
              })
          .Trigger(follower)
          .Resolve();
      EXPECT_TRUE(follower.IsLocation(LOCATION_MZONE));
    } else {
      board.Summon(summoned).NeverOffering(follower).Resolve();
    }
  }
}

// Sent from my Monster Zone by the opponent's effect it calls a Level 5 or higher War Rock; by my
// own effect, or by battle, nothing.
TEST(WarRock, TheFollowerIsReplacedWhenTheOpponentRemovesIt) {
  for (Player by : {opponent, me}) {
    Board board;
    Card follower = board.Place(me, LOCATION_MZONE, kFollower);
    board.Place(me, LOCATION_HAND, Plain{.setcodes = {SET_WAR_ROCK}, .level = 4});
    Card called = board.Place(me, LOCATION_DECK, Plain{.setcodes = {SET_WAR_ROCK}, .level = 5});
    Card in_hand = board.Place(me, LOCATION_HAND, Plain{.setcodes = {SET_WAR_ROCK}, .level = 6});
    if (by == opponent) {
      // In the middle of an effect that goes on after it.
      Card after = board.Place(opponent, LOCATION_HAND);
      board.DestroyAmidEffect(opponent, follower, after)
          .By(me)
          .Trigger(follower)
          .Offering({called, in_hand})
          .Choose({called})
          .Resolve();
      EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
      // Once per turn by name: a second copy sent away the same turn calls nothing.
      Card second = board.Place(me, LOCATION_MZONE, kFollower);
      board.Place(me, LOCATION_DECK, Plain{.setcodes = {SET_WAR_ROCK}, .level = 5});
      board.Destroy(opponent, second).NeverOffering(second).Resolve();
    } else {
      board.Destroy(me, follower).NeverOffering(follower).Resolve();
    }
  }
}

// What the call and the follower summon is chosen at resolution and declared for no player: here
// their user is the opponent.
TEST(WarRock, WhatIsCalledAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the call");
    Board board;
    Card call = board.Place(opponent, LOCATION_SZONE, kCall);
    Card called = board.Place(opponent, LOCATION_DECK, kWarRock);
    board.Place(opponent, LOCATION_MZONE);
    board.Fill(me, LOCATION_MZONE, 5);
    board.ToBattlePhase()
        .By(opponent)
        .Respond(call)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({called})
        .Resolve();
  }
  {
    SCOPED_TRACE("the follower's replacement");
    Board board({.turn_player = opponent});
    Card follower = board.Place(opponent, LOCATION_MZONE, kFollower);
    Card called =
        board.Place(opponent, LOCATION_DECK, Plain{.setcodes = {SET_WAR_ROCK}, .level = 5});
    Card after = board.Place(me, LOCATION_HAND);
    board.DestroyAmidEffect(me, follower, after)
        .By(opponent)
        .Trigger(follower)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_HAND);
        })
        .Choose({called})
        .Resolve();
  }
}

// Attacked by a monster whose own trigger sends it away as its cost before the negator's link is
// activated: the battle still names it, but the monster in the Graveyard and its name are not
// negated.
TEST(WarRock, TheNegatorNegatesNoAttackerThatLeftBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card negator = board.Place(me, LOCATION_MZONE, kNegator);
  Card attacker = board.Place(opponent, LOCATION_MZONE,
                              {.code = 900300001, .type = TYPE_EFFECT, .attack = 3000});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, Cost::SelfToGrave);
  board.Attack(attacker, negator).Trigger(attacker).Trigger(negator).Resolve();
  ASSERT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(attacker.IsDisabled());
  Card later = board.Place(opponent, LOCATION_HAND,
                           {.code = 900300001, .type = TYPE_EFFECT, .attack = 3000});
  board.SummonByEffect(later).Resolve();
  EXPECT_FALSE(later.IsDisabled());
}

}  // namespace
