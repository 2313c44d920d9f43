#include "board.h"

namespace {

constexpr Passcode kReturn = 10612222, kPendulum = 21364070, kFeeder = 23740893,
                   kBooster = 25244515, kHolder = 27918963, kCaller = 28630501;
constexpr CounterKind kCounter{0x33};

Plain Yosenju(Passcode code = 0) {
  return {.code = code, .type = TYPE_EFFECT, .setcodes = {SET_YOSENJU}};
}

// As many face-up cards as monsters revealed, of different names; not while I control a monster.
TEST(Yosenju, TheReturnSendsBackAsManyCardsAsItReveals) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReturn);
  Card a = board.Place(me, LOCATION_HAND, Yosenju(900400001));
  Card b = board.Place(me, LOCATION_HAND, Yosenju(900400002));
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                            {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(trap)
      .Choose({a, b})
      .Choose({first, second})
      .Meanwhile([&] { Duel::Destroy(second, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(board.WasShown(a, opponent) && board.WasShown(b, opponent));
  EXPECT_TRUE(first.IsLocation(LOCATION_HAND));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kReturn)));

  Board facedown;
  Card other = facedown.Place(me, LOCATION_SZONE, kReturn);
  facedown.Place(me, LOCATION_HAND, Yosenju());
  facedown.Place(opponent, LOCATION_MZONE);
  facedown.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(facedown.CanActivate(other));
}

TEST(Yosenju, TheReturnTakesNoPairOfOneName) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kReturn);
  Card a = board.Place(me, LOCATION_HAND, Yosenju(900400001));
  board.Place(me, LOCATION_HAND, Yosenju(900400001));
  board.Fill(opponent, LOCATION_MZONE, 2);
  // With one name only one card may be revealed, and so only one is targeted.
  board.Activate(trap).Choose({a}).ChooseAny().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), 1);
}

// Normal Summoned it returns a card of the opponent's but stays at the End Phase.
TEST(Yosenju, ThePendulumReturnsACardWhenSummonedAndStaysIfNormalSummoned) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Summon(pendulum)
      .Trigger(pendulum)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_TOHAND, theirs, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  board.EndTurn().Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
}

TEST(Yosenju, ThePendulumSummonedByPendulumReturnsAtTheEndPhase) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  EXPECT_FALSE(Duel::IsExistingMatchingCard(
      Own(me, LOCATION_HAND).Where([](Card c) { return c.IsCanBeSpecialSummoned(Effect(), me); })));
  board.SummonByEffect(pendulum, {.type = SUMMON_TYPE_PENDULUM}).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_HAND));
}

// Banished for a time and put back, it is a new card that was not Special Summoned that turn.
TEST(Yosenju, ThePendulumBanishedForATimeAfterItsSummonStaysAtTheEndPhase) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, kPendulum);
  board.SummonByEffect(pendulum, {.type = SUMMON_TYPE_PENDULUM}).Resolve();
  board
      .Do(opponent,
          [&](const Call&) {
            Duel::Remove(pendulum, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
            Duel::ReturnToField(pendulum);
          })
      .Resolve();
  ASSERT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
}

// A card that my effect returns from the field raises the family by 500; the opponent's effect
// or a card from the Graveyard does not.
TEST(Yosenju, ThePendulumRaisesTheFamilyWhenMyEffectReturnsACard) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_MZONE, kPendulum);
  Card ally = board.Place(me, LOCATION_MZONE, Yosenju());
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.SendToHand(opponent, theirs).Resolve();
  EXPECT_EQ(ally.GetAttack(), 1000);
  Card grave = board.Place(opponent, LOCATION_GRAVE);
  board.SendToHand(me, grave).Resolve();
  EXPECT_EQ(ally.GetAttack(), 1000);
  Card again = board.Place(opponent, LOCATION_MZONE);
  board.SendToHand(me, again).Resolve();
  EXPECT_EQ(ally.GetAttack(), 1500);
  EXPECT_EQ(pendulum.GetAttack(), 1500);
  Card shuffled = board.Place(opponent, LOCATION_MZONE);
  board.Do(me, [&](const Call&) { Duel::SendtoDeck(shuffled, SEQ_DECKSHUFFLE, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(ally.GetAttack(), 2000);
}

// From the Pendulum Zone: scales of 11 under a Yosenju-only lock, and back to the hand in my End
// Phase, once per turn for all copies.
TEST(Yosenju, ThePendulumSetsScalesAndReturnsFromThePendulumZone) {
  Board board;
  Card left = board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 0});
  Card right = board.Place(me, LOCATION_PZONE, kPendulum, {.sequence = 1});
  board.Activate(left).Choose({right}).Resolve();
  EXPECT_EQ(right.GetLeftScale(), 11);
  EXPECT_EQ(right.GetRightScale(), 11);
  EXPECT_EQ(left.GetLeftScale(), 3);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Yosenju())));
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_PZONE), 1);
}

TEST(Yosenju, TheFeederFillsTheHolderAndGrantsASummon) {
  Board board;
  Card feeder = board.Place(me, LOCATION_MZONE, kFeeder);
  Card holder = board.Place(me, LOCATION_SZONE, kHolder, {.position = POS_FACEUP});
  Card second_feeder = board.Place(me, LOCATION_MZONE, kFeeder);
  board.Activate(feeder, 0).Resolve();
  EXPECT_EQ(holder.GetCounter(kCounter), 3);
  EXPECT_FALSE(board.CanActivate(second_feeder, 0));

  Board turned;
  Card tributed = turned.Place(me, LOCATION_MZONE, kFeeder);
  Card facedown = turned.Place(me, LOCATION_SZONE, kHolder, {.position = POS_FACEUP});
  turned.Activate(tributed, 0)
      .Meanwhile([&] { Duel::ChangePosition(facedown, POS_FACEDOWN); })
      .Resolve();
  EXPECT_EQ(facedown.GetCounter(kCounter), 0);

  Board grave;
  Card banished = grave.Place(me, LOCATION_GRAVE, kFeeder);
  Card first = grave.Place(me, LOCATION_HAND, Yosenju());
  Card second = grave.Place(me, LOCATION_HAND, Yosenju());
  Card plain = grave.Place(me, LOCATION_HAND);
  grave.Activate(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  grave.Summon(first).Option(0).Resolve();
  EXPECT_FALSE(grave.CanSummon(plain));
  grave.Summon(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
}

// Normal Summoned it goes back at the End Phase; Special Summoned it stays.
TEST(Yosenju, TheBoosterReturnsAtTheEndPhaseOnlyAfterANormalSummon) {
  Board board;
  Card normal = board.Place(me, LOCATION_HAND, kBooster);
  Card special = board.Place(me, LOCATION_HAND, kBooster);
  board.Summon(normal).Resolve();
  board.SummonByEffect(special).Resolve();
  Card theirs = board.Place(opponent, LOCATION_MZONE, Yosenju());
  board.Activate(normal).Offering({normal, special, theirs}).Choose({special}).Resolve();
  EXPECT_EQ(special.GetAttack(), 2800);
  EXPECT_FALSE(board.CanActivate(special));
  board.EndTurn().Resolve();
  EXPECT_TRUE(normal.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(special.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(special.GetAttack(), 1800);
}

TEST(Yosenju, TheBoosterLeavesAMonsterTurnedFaceDown) {
  Board board;
  Card booster = board.Place(me, LOCATION_MZONE, kBooster);
  Card other = board.Place(me, LOCATION_MZONE, Yosenju());
  board.Activate(booster)
      .Choose({other})
      .Meanwhile([&] { Duel::ChangePosition(other, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(other.IsHasEffect(EFFECT_UPDATE_ATTACK));
}

TEST(Yosenju, TheBoosterRaisesMyBattlingYosenjuFromTheHand) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card mine = board.Place(me, LOCATION_MZONE, Yosenju());
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(mine, theirs).RespondWhen([] { return Duel::IsDamageStep(); }, booster).Resolve();
  EXPECT_TRUE(booster.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(mine.GetAttack(), 2000);
  // A second copy is refused in the same turn.
  Card second = board.Place(me, LOCATION_HAND, kBooster);
  Card other = board.Place(me, LOCATION_MZONE, Yosenju());
  board.Attack(other, board.Place(opponent, LOCATION_MZONE, {.attack = 1500}))
      .NeverOffering(second)
      .Resolve();
}

// The side is the battle's: my borrowed Yosenju attacker that banishes itself as the Damage Step
// begins leaves me no monster in the battle, though the opponent's Yosenju is still in it.
TEST(Yosenju, TheBoosterFindsNoMonsterOfMineOnceMyBorrowedAttackerHasGone) {
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card borrowed = board.Place(me, LOCATION_MZONE, Yosenju(), {.owner = opponent});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Yosenju());
  board.BanishesItselfOn(borrowed, EVENT_BATTLE_START, /*forced=*/true);
  board.Attack(borrowed, theirs).NeverOffering(booster).Resolve();
  EXPECT_TRUE(borrowed.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(booster.IsLocation(LOCATION_HAND));
}

// The battle still has its attack target once the opponent's monster has banished itself as the
// Damage Step begins: the booster is offered, and my Yosenju, still in the battle, gains 1000 ATK.
// A direct attack has none, and the booster is not offered.
TEST(Yosenju, TheBoosterNeedsOnlyAnAttackTargetBesideMyMonsterStillInTheBattle) {
  {
    Board board;
    Card booster = board.Place(me, LOCATION_HAND, kBooster);
    Card mine = board.Place(me, LOCATION_MZONE, Yosenju());
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    board.BanishesItselfOn(theirs, EVENT_BATTLE_START, /*forced=*/true);
    board.Attack(mine, theirs)
        .Forced(theirs)
        .RespondWhen([] { return Duel::IsDamageStep(); }, booster)
        .Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(booster.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(mine.GetAttack(), 2000);
  }
  Board board;
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  Card mine = board.Place(me, LOCATION_MZONE, Yosenju());
  board.Attack(mine).NeverOffering(booster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - mine.GetAttack());
}

// One counter a summon event, whoever summons; one counter pays for ATK, three for a search.
TEST(Yosenju, TheHolderCountsSummonsAndSpendsThem) {
  Board board;
  Card holder = board.Place(me, LOCATION_SZONE, kHolder, {.position = POS_FACEUP});
  Group two = Group::FromCards(
      {board.Place(me, LOCATION_HAND, Yosenju()), board.Place(me, LOCATION_HAND, Yosenju())});
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(two, me); }).Resolve();
  EXPECT_EQ(holder.GetCounter(kCounter), 1);
  Card theirs = board.Place(opponent, LOCATION_HAND, Yosenju());
  board.SummonByEffect(theirs).Resolve();
  board.Do(me, [&](const Call&) { Duel::SpecialSummon(board.Place(me, LOCATION_HAND), me); })
      .Resolve();
  EXPECT_EQ(holder.GetCounter(kCounter), 2);
  board.Activate(holder).Resolve();  // only the ATK option with 2 counters
  EXPECT_EQ(holder.GetCounter(kCounter), 1);
  EXPECT_EQ(two.GetFirst().GetAttack(), 1300);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  EXPECT_FALSE(board.CanActivate(holder));

  Board search;
  Card other = search.Place(me, LOCATION_SZONE, kHolder, {.position = POS_FACEUP});
  other.AddCounter(kCounter, 3);
  search.Place(me, LOCATION_MZONE, Yosenju());
  Card found = search.Place(me, LOCATION_GRAVE, Yosenju());
  search.Activate(other).Option(1).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  EXPECT_EQ(other.GetCounter(kCounter), 0);
}

// It Normal Summons another Yosenju, never one of its own name; on battle damage by another
// Yosenju it searches.
TEST(Yosenju, TheCallerSummonsAnotherAndSearchesOnDamage) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kCaller);
  Card booster = board.Place(me, LOCATION_HAND, kBooster);
  board.Summon(caller).Trigger(caller).Offering({booster}).Choose({booster}).Resolve();
  EXPECT_TRUE(booster.IsLocation(LOCATION_MZONE));
  Card found = board.Place(me, LOCATION_DECK, Yosenju());
  board.Place(me, LOCATION_DECK, kCaller);
  board.Attack(booster)
      .Trigger(caller)
      .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Offering({found})
      .Choose({found})
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, Yosenju());
  board.Affect(booster, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(booster).NeverOffering(caller).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(booster.IsLocation(LOCATION_HAND));

  // Its own battle damage is not answered.
  Board alone;
  Card attacker = alone.Place(me, LOCATION_MZONE, kCaller);
  alone.Place(me, LOCATION_DECK, Yosenju());
  alone.Attack(attacker).NeverOffering(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600);
}

// The caller's Normal Summon is declared as 1 card only, of no player or place: here the card is
// the opponent's.
TEST(Yosenju, TheCallersSummonIsDeclaredForNoPlayerOrPlace) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(opponent, LOCATION_HAND, kCaller);
  board.Place(opponent, LOCATION_HAND, kBooster);
  board.Summon(caller)
      .Trigger(caller)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SUMMON, 1, PLAYER_0, LOCATION_NONE); })
      .ChooseAny()
      .Resolve();
}

// The holder's search is chosen at resolution and declared for no player: here its user is the
// opponent.
TEST(Yosenju, TheHoldersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card holder = board.Place(opponent, LOCATION_SZONE, kHolder, {.position = POS_FACEUP});
  holder.AddCounter(kCounter, 3);
  board.Place(opponent, LOCATION_MZONE, Yosenju());
  Card found = board.Place(opponent, LOCATION_GRAVE, Yosenju());
  board.Activate(holder)
      .Option(1)
      .Inspect([] {
        ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE);
      })
      .Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

// The quick effect from the hand names its Damage Step hint once, as the one mask read in both
// turns.
TEST(Yosenju, TheBoosterGivesItsDamageStepHintAsOneMask) {
  Board board;
  ExpectHintTimings(board.Place(me, LOCATION_HAND, kBooster), EFFECT_TYPE_QUICK_O, LOCATION_HAND,
                    TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP);
}

}  // namespace
