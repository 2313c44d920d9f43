#include "board.h"

namespace {

constexpr Passcode kHive = 25221249, kStinger = 26443791, kArcher = 27565379, kScout = 28388927;
constexpr CounterKind kCounter{0x14b};

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_BATTLEWASP}, .race = RACE_INSECT};
const Plain kInsect = {.race = RACE_INSECT};
const Plain kTuner = {.type = TYPE_TUNER, .level = 4};
constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Lying kSynchroSummoned = {.summoned = SUMMON_TYPE_SYNCHRO};

// ---- The continuous Trap

TEST(Battlewasp, TheHiveCallsAMemberWhenOneIsAttackedAndEndsTheBattlePhase) {
  Board board({.turn_player = opponent});
  Card hive = board.Place(me, LOCATION_SZONE, kHive, kFaceup);
  Card attacked = board.Place(me, LOCATION_MZONE, kMember);
  Card called = board.Place(me, LOCATION_DECK, kMember);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Fill(opponent, LOCATION_MZONE, 4);  // a full field of theirs does not matter
  board.Attack(attacker, attacked).By(me).Trigger(hive).Choose(called).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(hive.GetCounter(kCounter), 1);
  EXPECT_TRUE(attacked.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsBattlePhase());
  board.EndTurn().Resolve();
  EXPECT_TRUE(hive.IsLocation(LOCATION_SZONE));  // one counter: it stays
}

TEST(Battlewasp, TheHiveAnswersOnlyAnAttackOnAFaceupMember) {
  for (auto [plain, lying] : {std::pair(Plain{.race = RACE_INSECT}, Lying{}),
                              {kMember, Lying{.position = POS_FACEDOWN_DEFENSE}}}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kHive, kFaceup);
    Card attacked = board.Place(me, LOCATION_MZONE, plain, lying);
    board.Place(me, LOCATION_DECK, kMember);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, attacked).Resolve();  // no question is asked
    EXPECT_TRUE(attacked.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Battlewasp, TheHiveDeclinedDoesNothingAndAnotherCopyWaitsForTheNextTurn) {
  Board board({.turn_player = opponent});
  Card hive = board.Place(me, LOCATION_SZONE, kHive, kFaceup);
  Card copy = board.Place(me, LOCATION_SZONE, kHive, kFaceup);
  Card attacked = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_HAND, kMember);
  board.Place(me, LOCATION_HAND, kMember);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(first, attacked).By(me).Decline(hive).Decline(copy).Resolve();
  EXPECT_EQ(hive.GetCounter(kCounter), 0);
  board.Attack(second, attacked).By(me).Trigger(copy).ChooseAny().Resolve();
  EXPECT_EQ(copy.GetCounter(kCounter), 1);
  EXPECT_EQ(hive.GetCounter(kCounter), 0);
}

TEST(Battlewasp, TheHiveLeavesAtTheEndPhaseOnceItHoldsTwoCounters) {
  Board board({.turn_player = opponent});
  Card hive = board.Place(me, LOCATION_SZONE, kHive, kFaceup);
  Card attacked = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEUP_DEFENSE});
  board.Fill(me, LOCATION_DECK, 2, kMember);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, attacked).By(me).Trigger(hive).ChooseAny().Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(attacker, attacked).By(me).Trigger(hive).ChooseAny().Resolve();
  EXPECT_EQ(hive.GetCounter(kCounter), 2);
  board.EndTurn().Resolve();
  EXPECT_TRUE(hive.IsLocation(LOCATION_GRAVE));
}

TEST(Battlewasp, TheHiveThatLeftSummonsNothing) {
  Board board({.turn_player = opponent});
  Card hive = board.Place(me, LOCATION_SZONE, kHive, kFaceup);
  Card attacked = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEUP_DEFENSE});
  Card called = board.Place(me, LOCATION_HAND, kMember);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, attacked)
      .By(me)
      .Trigger(hive)
      .Meanwhile([&] { Duel::SendtoHand(hive, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(Duel::IsBattlePhase());
}

TEST(Battlewasp, TheHiveTakesNoCounterWhenNothingWasSummoned) {
  Board board({.turn_player = opponent});
  Card hive = board.Place(me, LOCATION_SZONE, kHive, kFaceup);
  Card attacked = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_HAND, kMember);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, attacked)
      .By(me)
      .Trigger(hive)
      .Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 4); })
      .By(opponent)
      .No()  // the attack is replayed, since my field changed
      .Resolve();
  EXPECT_EQ(hive.GetCounter(kCounter), 0);
  EXPECT_TRUE(Duel::IsBattlePhase());
}

// ---- The Synchro Monster that weakens the opponent

TEST(Battlewasp, TheStingerBanishesEveryInsectToWeakenTheOpponent) {
  Board board;
  Card card = board.Place(me, LOCATION_EXTRA, kStinger);
  Card tuner = board.Place(me, LOCATION_MZONE, kTuner);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 5});
  Group insects = board.Fill(me, LOCATION_GRAVE, 2, kInsect);
  board.Place(me, LOCATION_REMOVED, kInsect);
  board.Place(me, LOCATION_REMOVED, kInsect, {.position = POS_FACEDOWN});
  Card warrior = board.Place(me, LOCATION_GRAVE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000, .defense = 2000});
  board.SpecialSummon(card).Choose({tuner, other}).Trigger(card).Resolve();
  EXPECT_TRUE(insects[0].IsLocation(LOCATION_REMOVED) && insects[1].IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(theirs.GetAttack(), 500);
  EXPECT_EQ(theirs.GetDefense(), 500);

  Board empty;
  Card stinger = empty.Place(me, LOCATION_EXTRA, kStinger);
  Card t = empty.Place(me, LOCATION_MZONE, kTuner);
  Card o = empty.Place(me, LOCATION_MZONE, {.level = 5});
  empty.Place(me, LOCATION_GRAVE, {.race = RACE_BEAST});
  empty.Place(opponent, LOCATION_MZONE);
  empty.SpecialSummon(stinger).Choose({t, o}).Resolve();  // nothing to banish: not offered
  EXPECT_TRUE(stinger.IsLocation(LOCATION_MZONE));
}

TEST(Battlewasp, TheStingerInflictsPiercingDamage) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kStinger, kSynchroSummoned);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(card, wall).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1800);
}

TEST(Battlewasp, TheStingerDestroyedByTheOpponentBringsBackThreeBanishedInsects) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kStinger, kSynchroSummoned);
  Group insects = board.Fill(me, LOCATION_REMOVED, 3, {.race = RACE_INSECT, .level = 11});
  board.Place(me, LOCATION_REMOVED, {.race = RACE_INSECT, .level = 12});
  board.Destroy(opponent, card).By(me).Trigger(card).Choose(insects).Resolve();
  for (Card insect : insects)
    EXPECT_TRUE(insect.IsLocation(LOCATION_MZONE) && insect.IsControler(me));

  Board spirit;
  Card stinger = spirit.Place(me, LOCATION_MZONE, kStinger, kSynchroSummoned);
  Group banished = spirit.Fill(me, LOCATION_REMOVED, 3, kInsect);
  spirit.Destroy(opponent, stinger)
      .By(me)
      .Trigger(stinger)
      .Meanwhile([&] { spirit.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_TRUE(banished[0].IsLocation(LOCATION_REMOVED));
}

TEST(Battlewasp, TheStingerRevivesNothingWhenItWasNotSynchroSummonedOrMyOwnCardDestroyedIt) {
  struct Case {
    SummonType summoned;
    Player by;
  };
  for (auto [summoned, by] : {Case{SUMMON_TYPE_SPECIAL, opponent}, {SUMMON_TYPE_SYNCHRO, me}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kStinger, {.summoned = summoned});
    Group insects = board.Fill(me, LOCATION_REMOVED, 3, kInsect);
    board.Destroy(by, card).Resolve();
    EXPECT_TRUE(insects[0].IsLocation(LOCATION_REMOVED));
  }

  Board crowded;
  Card card = crowded.Place(me, LOCATION_MZONE, kStinger, kSynchroSummoned);
  crowded.Fill(me, LOCATION_MZONE, 3);
  Group insects = crowded.Fill(me, LOCATION_REMOVED, 3, kInsect);
  crowded.Destroy(opponent, card).Resolve();  // two zones free: not offered
  EXPECT_TRUE(insects[0].IsLocation(LOCATION_REMOVED));
}

// ---- The Synchro Monster that answers damage

// Gives a card of mine an effect that inflicts 300 damage to that player.
void DamageFrom(Board& board, Card source, Player victim) {
  Ignition(source, LOCATION_ONFIELD)
      .SetOperation([victim](Effect) { Duel::Damage(victim, 300, REASON_EFFECT); })
      .Register();
  (void)board;
}

TEST(Battlewasp, TheArcherAddsTheBaseAttackOfTheMemberWhoseEffectDamagedTheOpponent) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kArcher, kSynchroSummoned);
  Card member = board.Place(me, LOCATION_MZONE,
                            {.type = TYPE_EFFECT, .setcodes = {SET_BATTLEWASP}, .attack = 1200});
  DamageFrom(board, member, opponent);
  board.Activate(member).Trigger(card).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 300 - 1200);
  board.Activate(member).Resolve();  // once per turn
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 600 - 1200);
}

TEST(Battlewasp, TheArcherIgnoresOtherDamage) {
  struct Case {
    Plain source;
    Player victim;
  };
  for (auto [source, victim] : {Case{{.type = TYPE_EFFECT}, opponent},
                                {{.type = TYPE_EFFECT, .setcodes = {SET_BATTLEWASP}}, me}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kArcher, kSynchroSummoned);
    Card other = board.Place(me, LOCATION_MZONE, source);
    DamageFrom(board, other, victim);
    board.Activate(other).Resolve();  // not offered
    EXPECT_EQ(Duel::GetLP(victim), 8000 - 300);
  }

  Board battle;
  Card card = battle.Place(me, LOCATION_MZONE, kArcher, kSynchroSummoned);
  battle.Attack(card).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2200);
}

TEST(Battlewasp, TheArcherReturnsInDefenseWhenAMemberWinsABattleAndIsBanishedOnLeaving) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kArcher, kSynchroSummoned);
  Card member = board.Place(me, LOCATION_MZONE,
                            {.type = TYPE_EFFECT, .setcodes = {SET_BATTLEWASP}, .attack = 2000});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Attack(member, theirs).Trigger(card).Resolve();
  ASSERT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(card.IsPosition(POS_FACEUP_DEFENSE));
  board.Destroy(opponent, card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
}

TEST(Battlewasp, TheArcherReturnsWhenAMemberOfMineIsDestroyedButNotForAnyBattle) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_GRAVE, kArcher, kSynchroSummoned);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, member).By(me).Trigger(card).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));

  Board plain;
  Card archer = plain.Place(me, LOCATION_GRAVE, kArcher, kSynchroSummoned);
  Card mine = plain.Place(me, LOCATION_MZONE, {.attack = 2000});
  plain.Attack(mine, plain.Place(opponent, LOCATION_MZONE)).Resolve();  // not offered
  EXPECT_TRUE(archer.IsLocation(LOCATION_GRAVE));
}

// ---- The scout

TEST(Battlewasp, TheScoutSearchesAMemberMonsterOfAnotherNameOncePerTurn) {
  for (auto [plain, offered] : {std::pair(kMember, true),
                                {Plain{.type = TYPE_TRAP, .setcodes = {SET_BATTLEWASP}}, false},
                                {Plain{.code = kScout}, false}}) {
    Board board({.deck = 0});
    Card card = board.Place(me, LOCATION_HAND, kScout);
    Card wanted =
        plain.code ? board.Place(me, LOCATION_DECK, kScout) : board.Place(me, LOCATION_DECK, plain);
    if (!offered) {
      board.Summon(card).Resolve();
      EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
      continue;
    }
    board.Summon(card).Trigger(card).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasShown(wanted, opponent));
  }

  Board board;
  Card first = board.Place(me, LOCATION_HAND, kScout);
  Card second = board.Place(me, LOCATION_GRAVE, kScout);
  board.Place(me, LOCATION_DECK, kMember);
  board.Place(me, LOCATION_DECK, kMember);
  board.Summon(first).Trigger(first).ChooseAny().Resolve();
  board.SummonByEffect(second).Resolve();  // not offered again this turn
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

TEST(Battlewasp, TheScoutSearchesAfterASummonThatWasNotTheLastThingItsEffectDid) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kScout);
  Card wanted = board.Place(me, LOCATION_DECK, kMember);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(card, after).Trigger(card).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(Battlewasp, TheScoutTributesAnotherInsectToNegateAnOpponentsMonster) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_MZONE, kScout);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_NORMAL});
  EXPECT_FALSE(board.CanActivate(card, 1));  // it cannot Tribute itself
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  board.Place(me, LOCATION_HAND, kInsect);
  board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  board.Activate(card, 1).Choose(insect).Choose(theirs).Resolve();
  EXPECT_TRUE(insect.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsDisabled());
  board.Place(me, LOCATION_MZONE, kInsect);
  EXPECT_FALSE(board.CanActivate(card, 1));
  board.EndTurn().Resolve();
  EXPECT_FALSE(theirs.IsDisabled());
}

TEST(Battlewasp, TheScoutNegatesNothingOnceTheTargetIsFacedown) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kScout);
  board.Place(me, LOCATION_MZONE, kInsect);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(card, 1)
      .Choose(theirs)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(theirs, POS_FACEUP_ATTACK);
  EXPECT_FALSE(theirs.IsDisabled());
}

// What the Hive, the Stinger and the Scout take at resolution is declared for no player: here the
// cards are the opponent's.
TEST(Battlewasp, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board;
    Card hive = board.Place(opponent, LOCATION_SZONE, kHive, kFaceup);
    Card attacked = board.Place(opponent, LOCATION_MZONE, kMember);
    board.Place(opponent, LOCATION_DECK, kMember);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, attacked)
        .By(opponent)
        .Trigger(hive)
        .Inspect([] {
          ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0,
                             LOCATION_DECK | LOCATION_HAND);
        })
        .Resolve();
  }
  {
    Board board;
    Card card = board.Place(opponent, LOCATION_MZONE, kStinger, kSynchroSummoned);
    board.Fill(opponent, LOCATION_REMOVED, 3, {.race = RACE_INSECT, .level = 11});
    board.Destroy(me, card)
        .By(opponent)
        .Trigger(card)
        .Inspect(
            [] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 3, PLAYER_0, LOCATION_REMOVED); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, kScout);
    board.Place(opponent, LOCATION_DECK, kMember);
    board.Summon(card)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

}  // namespace
