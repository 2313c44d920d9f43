#include "attacker_target.h"
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kScale = 10117149;  // Pendulum: ATK from the Extra Deck, destroys a Spell/Trap
constexpr Passcode kField = 12215894;  // Field Spell: 500 ATK and DEF, cycles, clears the opponent
constexpr Passcode kBooster = 22227683;  // mills a Deskbot before damage, summons two after a win
constexpr Passcode kTwin = 24573625;     // Pendulum: ATK from the Graveyard, two attacks, a shield
constexpr Passcode kSummer = 25494711;   // adds up its allies' ATK, locks the opponent in battle

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_DESKBOT}, .race = RACE_MACHINE};
Plain Member(int level) {
  return {.type = TYPE_EFFECT, .setcodes = {SET_DESKBOT}, .race = RACE_MACHINE, .level = level};
}

// ---- The Pendulum monsters

TEST(Deskbot, TheScaleGainsFiveHundredForEachFaceUpDeskbotInTheExtraDeck) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kScale);
  EXPECT_EQ(scale.GetAttack(), 500);
  for (int i = 0; i < 3; ++i) {
    board.Place(me, LOCATION_EXTRA,
                {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DESKBOT}},
                {.position = POS_FACEUP});
  }
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM}, {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DESKBOT}},
              {.position = POS_FACEUP});
  EXPECT_EQ(scale.GetAttack(), 2000);
}

TEST(Deskbot, BothScalesKeepOnlyPendulumSummonsToDeskbots) {
  for (Passcode code : {kScale, kTwin}) {
    Board board;
    board.Place(me, LOCATION_PZONE, code);
    Card plain = board.Place(me, LOCATION_HAND);
    Card member = board.Place(me, LOCATION_HAND, kMember);
    Card theirs = board.Place(opponent, LOCATION_HAND);
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, plain, {.type = SUMMON_TYPE_PENDULUM}));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, plain));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, member, {.type = SUMMON_TYPE_PENDULUM}));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, theirs, {.type = SUMMON_TYPE_PENDULUM}));
  }
}

TEST(Deskbot, TheScaleDestroysASpellOrTrapOnEitherFieldWhenSummoned) {
  Board board;
  Card scale = board.Place(me, LOCATION_HAND, kScale);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Place(opponent, LOCATION_MZONE);
  board.Summon(scale).Trigger(scale).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));

  Board declined;
  Card other = declined.Place(me, LOCATION_HAND, kScale);
  Card kept = declined.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  declined.Summon(other).Decline(other).Resolve();
  EXPECT_TRUE(kept.IsOnField());

  // Summoned amid an effect that goes on, it still answers.
  Board amid;
  Card late = amid.Place(me, LOCATION_HAND, kScale);
  Card spell = amid.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  amid.SummonAmidEffect(late, amid.Place(me, LOCATION_HAND)).Trigger(late).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(Deskbot, TheScaleDestroyedInThePendulumZoneRevivesADeskbotOncePerTurn) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card second = board.Place(me, LOCATION_PZONE, kScale);
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  Card other = board.Place(me, LOCATION_GRAVE, kMember);
  board.Place(me, LOCATION_GRAVE);  // not a Deskbot
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, scale).By(me).Trigger(scale).Choose(member).Respond(watcher).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);     // the monster was targeted
  board.Destroy(opponent, second).Resolve();  // the name's once a turn is spent
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(Deskbot, TheScalesReviveWaitsForTheEndOfTheEffectThatDestroyedIt) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::Destroy(scale, REASON_EFFECT);
            Duel::Recover(opponent, 100, REASON_EFFECT);
          })
      .By(me)
      .Trigger(scale)
      .Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_MZONE));
}

TEST(Deskbot, TheScaleRevivesNothingWithoutAFreeMonsterZone) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kScale);
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  for (int i = 0; i < 5; ++i) board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, scale).Resolve();  // nothing offered
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
}

TEST(Deskbot, TheScaleDestroyedInTheMonsterZoneRevivesNothing) {
  Board board;
  Card scale = board.Place(me, LOCATION_MZONE, kScale);
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  board.Destroy(opponent, scale).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
}

TEST(Deskbot, TheTwinGainsForDeskbotsInTheGraveyardAndAttacksMonstersTwice) {
  Board board;
  Card twin = board.Place(me, LOCATION_MZONE, kTwin);
  board.Place(me, LOCATION_GRAVE, kMember);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DESKBOT}});
  board.Place(me, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_GRAVE, kMember);
  EXPECT_EQ(twin.GetAttack(), 2500);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  board.Attack(twin, first).Resolve();
  board.Attack(twin, second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanAttack(twin));  // no third, and never directly twice
}

TEST(Deskbot, TheTwinKeepsTheOpponentFromTargetingItsOtherDeskbots) {
  Board board;
  Card twin = board.Place(me, LOCATION_MZONE, kTwin);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card spell = board.Place(me, LOCATION_SZONE,
                           {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_DESKBOT}});
  Card plain = board.Place(me, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  (void)watcher;
  auto targetable = [&](Player by, Card card) {
    bool result = false;
    board.Do(by, [&](const Call& call) { result = card.IsCanBeEffectTarget(call.e); }).Resolve();
    return result;
  };
  EXPECT_FALSE(targetable(opponent, member));
  EXPECT_FALSE(targetable(opponent, spell));
  EXPECT_TRUE(targetable(opponent, twin));
  EXPECT_TRUE(targetable(opponent, plain));
  EXPECT_TRUE(targetable(me, member));
}

// ---- The Field Spell

TEST(Deskbot, TheFieldSpellRaisesEveryDeskbotOnBothFields) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  Card mine = board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMember);
  Card plain = board.Place(me, LOCATION_MZONE);
  EXPECT_EQ(mine.GetAttack(), 1500);
  EXPECT_EQ(mine.GetDefense(), 1500);
  EXPECT_EQ(theirs.GetAttack(), 1500);
  EXPECT_EQ(plain.GetAttack(), 1000);
}

TEST(Deskbot, TheFieldSpellCyclesDeskbotsFromTheHandIntoAsManyDrawsOncePerTurn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  Card a = board.Place(me, LOCATION_HAND, kMember);
  Card b = board.Place(me, LOCATION_HAND, kMember);
  board.Place(me, LOCATION_HAND, kMember);
  board.Place(me, LOCATION_HAND);  // not a Deskbot
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.Activate(field, 0).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_DECK) || a.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(a, opponent) && board.WasShown(b, opponent));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand);
  EXPECT_FALSE(board.CanActivate(field, 0));
}

TEST(Deskbot, TheFieldSpellCyclesNothingOnceItHasLeftTheField) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  Card member = board.Place(me, LOCATION_HAND, kMember);
  board.Activate(field, 0).Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_HAND));
}

TEST(Deskbot, TheFieldSpellShufflesAwayTheOpponentsCardsForNineDeskbotsOfDifferentNames) {
  struct Case {
    int names;
    bool repeated;
    bool offered;
  };
  for (auto [names, repeated, offered] :
       {Case{9, false, true}, Case{8, false, false}, Case{7, true, false}}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
    Group pool;
    for (int i = 0; i < names; ++i) pool.AddCard(board.Place(me, LOCATION_GRAVE, Member(4)));
    for (int i = 0; repeated && i < 2; ++i) board.Place(me, LOCATION_GRAVE, kBooster);
    board.Place(me, LOCATION_GRAVE, kField);  // its own name never counts
    Card hand = board.Place(opponent, LOCATION_HAND);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    Card grave = board.Place(opponent, LOCATION_GRAVE);
    ASSERT_EQ(board.CanActivate(field, 1), offered) << names << repeated;
    if (!offered) continue;
    board.Activate(field, 1).Choose(pool).Resolve();
    EXPECT_EQ(pool.FilterCount([](Card c) { return c.IsLocation(LOCATION_REMOVED); }), 9);
    for (Card c : {hand, monster, grave}) EXPECT_TRUE(c.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(field.IsOnField());
  }
}

TEST(Deskbot, TheFieldSpellShufflesNothingAwayOnceItHasLeftTheField) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField, {.position = POS_FACEUP});
  for (int i = 0; i < 9; ++i) board.Place(me, LOCATION_GRAVE, Member(4));
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(field, 1)
      .ChooseAny(9)
      .Meanwhile([&] { Duel::Destroy(field, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// ---- The booster

TEST(Deskbot, TheBoosterMillsADeskbotForItsLevelTimesFiveHundredAndStopsBattleDamage) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card milled = board.Place(me, LOCATION_DECK, Member(3));
  board.Place(me, LOCATION_DECK, kBooster);  // its own name is not sent
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Attack(booster, target).RespondWhen([] { return Duel::IsDamageStep(); }, booster).Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(booster.GetAttack(), 1000);  // only during that damage calculation
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  board.Attack(other).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);  // no battle damage for the rest of the turn
}

TEST(Deskbot, TheBoostersGainIsJustFiveHundredForEachLevel) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  board.Place(me, LOCATION_DECK, Member(3));
  // 1000 and 3 times 500 meet a Defense of 2500: neither destroyed nor damage taken.
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 2500},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(booster, wall).RespondWhen([] { return Duel::IsDamageStep(); }, booster).Resolve();
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// Banished and returned while its link waits, the booster is a new card out of the battle: the
// Deskbot is still sent, and the opponent still spared battle damage for the turn.
TEST(Deskbot, TheBoosterThatLeftTheBattleStillSparesTheOpponent) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card milled = board.Place(me, LOCATION_DECK, Member(3));
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(booster, target)
      .RespondWhen([] { return Duel::IsDamageStep(); }, booster)
      .Meanwhile([&] { BanishAndReturn(booster); })
      .Resolve();
  EXPECT_TRUE(milled.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(target.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(Duel::IsPlayerAffectedByEffect(opponent, EFFECT_AVOID_BATTLE_DAMAGE));
}

TEST(Deskbot, TheBoosterThatWinsSummonsTwoDeskbotsOfDifferentLevelsInDefense) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card three = board.Place(me, LOCATION_HAND, Member(3));
  Card five = board.Place(me, LOCATION_GRAVE, Member(5));
  board.Place(me, LOCATION_HAND, Member(6));
  Card loser = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  board.Attack(booster, loser).Trigger(booster).Choose(three).Choose(five).Resolve();
  EXPECT_TRUE(three.IsPosition(POS_FACEUP_DEFENSE) && five.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(Deskbot, TheBoosterSummonsNothingForTwoOfTheSameLevelOrUnderTheOneAtATimeRule) {
  for (bool spirit : {false, true}) {
    Board board;
    Card booster = board.Place(me, LOCATION_MZONE, kBooster);
    Card a = board.Place(me, LOCATION_HAND, Member(3));
    board.Place(me, LOCATION_GRAVE, spirit ? Member(5) : Member(3));
    if (spirit) board.Affect(me, CARD_BLUEEYES_SPIRIT);
    Card loser = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
    board.Attack(booster, loser).Resolve();  // nothing offered
    EXPECT_TRUE(a.IsLocation(LOCATION_HAND));
  }
}

// ---- The summer

TEST(Deskbot, TheSummerGainsItsAlliesAttackAndOnlyItCanAttackThisTurn) {
  Board board;
  Card summer = board.Place(me, LOCATION_MZONE, kSummer);
  Card ally = board.Place(me, LOCATION_MZONE, Member(3));
  board.Place(me, LOCATION_MZONE, kSummer);  // a copy does not count
  board.Place(me, LOCATION_MZONE, {.attack = 1800});
  board.Activate(summer).Resolve();
  EXPECT_EQ(summer.GetAttack(), 1000);
  EXPECT_FALSE(board.CanActivate(summer));
  EXPECT_FALSE(board.CanAttack(ally));
  EXPECT_TRUE(board.CanAttack(summer));
  board.EndTurn().Resolve();
  EXPECT_EQ(summer.GetAttack(), 1000);  // until the end of the opponent's turn
  board.EndTurn().Resolve();
  EXPECT_EQ(summer.GetAttack(), 0);
}

TEST(Deskbot, TheSummerGainsNothingWhenTurnedFaceDownBeforeResolution) {
  Board board;
  Card summer = board.Place(me, LOCATION_MZONE, kSummer);
  board.Place(me, LOCATION_MZONE, Member(3));
  board.Activate(summer)
      .Meanwhile([&] { Duel::ChangePosition(summer, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, summer, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(summer.GetAttack(), 0);
}

TEST(Deskbot, TheSummerIsOnlyForMainPhaseOneWithAFaceUpAlly) {
  Board board;
  Card summer = board.Place(me, LOCATION_MZONE, kSummer);
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(summer));
  board.Place(me, LOCATION_MZONE, kMember);
  EXPECT_TRUE(board.CanActivate(summer));
  board.ToBattlePhase().Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(summer));
}

TEST(Deskbot, TheOpponentCannotActivateWhileTheSummerBattles) {
  Board board;
  Card summer = board.Place(me, LOCATION_MZONE, kSummer);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  Card trap = board.PlaceQuick(opponent);
  board.ToBattlePhase().Resolve();
  board.Attack(summer, target).NeverOffering(trap).Resolve();
  board.Do(me, [](const Call&) {}).Respond(trap).Resolve();  // outside the battle it can
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// Banished and returned by the cost of its own trigger as it attacks or is attacked, the card is a
// new card outside the battle, though the battle still names it: the opponent may answer.
TEST(Deskbot, TheSummerThatCameBackANewCardLocksNothing) {
  for (bool attacks : {true, false}) ExpectNoLockOnceItCameBack(kSummer, attacks);
}

TEST(Deskbot, TheSummerTakenInItsBattleLocksNoOne) {
  for (bool attacks : {true, false}) ExpectNoLockOnceItWasTaken(kSummer, attacks);
}

TEST(Deskbot, TheSummerMayDestroyAnotherFaceUpDeskbotCardInsteadOfItself) {
  Board board;
  Card summer = board.Place(me, LOCATION_MZONE, kSummer);
  Card spell = board.Place(me, LOCATION_SZONE,
                           {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_DESKBOT}});
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, summer).By(me).Yes().Resolve();
  EXPECT_TRUE(summer.IsOnField());
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, summer).Resolve();  // a face-down one cannot stand in
  EXPECT_TRUE(summer.IsLocation(LOCATION_GRAVE));
}

TEST(Deskbot, TheSummerIsDestroyedWhenItsPlayerDeclinesTheReplacement) {
  Board board;
  Card summer = board.Place(me, LOCATION_MZONE, kSummer);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  board.Destroy(opponent, summer).By(me).No().Resolve();
  EXPECT_TRUE(summer.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(member.IsOnField());
}

}  // namespace

// What is cycled, sent and summoned at resolution is declared for no player, whoever uses the
// card: here its user is the opponent.
TEST(Deskbot, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Field Spell's cycle");
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kField, {.position = POS_FACEUP});
    Card member = board.Place(opponent, LOCATION_HAND, kMember);
    board.Activate(field, 0)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TODECK, 1, PLAYER_0, LOCATION_HAND); })
        .Choose({member})
        .Resolve();
  }
  {
    SCOPED_TRACE("the booster's milling");
    Board board({.turn_player = opponent});
    Card booster = board.Place(opponent, LOCATION_MZONE, kBooster);
    board.Place(opponent, LOCATION_DECK, Member(3));
    Card target = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    board.Attack(booster, target)
        .RespondWhen([] { return Duel::IsDamageStep(); }, booster)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the booster's two summons");
    Board board({.turn_player = opponent});
    Card booster = board.Place(opponent, LOCATION_MZONE, kBooster);
    Card three = board.Place(opponent, LOCATION_HAND, Member(3));
    Card five = board.Place(opponent, LOCATION_GRAVE, Member(5));
    Card loser = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 0});
    board.Attack(booster, loser)
        .Trigger(booster)
        .Inspect([] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 2, PLAYER_0,
                             LOCATION_HAND | LOCATION_GRAVE);
        })
        .Choose(three)
        .Choose(five)
        .Resolve();
  }
}
