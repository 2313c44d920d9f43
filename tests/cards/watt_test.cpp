#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRecovery = 1834107, kHandSynchro = 2772236, kCaller = 10113611,
                   kGuard = 24996659, kBanishSynchro = 29765339;

const Plain kThunder = {
    .type = TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT, .race = RACE_THUNDER, .level = 3};
const Plain kWattTuner = {.type = TYPE_EFFECT | TYPE_TUNER,
                          .setcodes = {SET_WATT},
                          .attribute = ATTRIBUTE_LIGHT,
                          .race = RACE_THUNDER,
                          .level = 2};

// After a battle in which a monster of mine hurt the opponent, it may come from my hand, declaring
// its own summon.
TEST(Watt, TheCallerComesFromTheHandAfterABattleThatHurt) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker)
      .Trigger(caller)
      .Inspect([&] { ExpectDeclared(0, CATEGORY_SPECIAL_SUMMON, caller, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  Card second = board.Place(me, LOCATION_HAND, kCaller);
  Card another = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Attack(another).NeverOffering(second).Resolve();
}

// The flag is the attacking monster's controller's: the opponent's direct attack sets none for me.
TEST(Watt, TheCallerIgnoresDamageThatIsDoneToMe) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker).NeverOffering(caller).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
}

// A direct hit Tributes it with non-Tuners whose Levels make a Watt Synchro Monster's.
TEST(Watt, TheCallerTurnsADirectHitIntoAWattSynchro) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card synchro = board.Place(me, LOCATION_EXTRA, kHandSynchro);
  board.Place(me, LOCATION_EXTRA, kBanishSynchro);
  Card partner = board.Place(me, LOCATION_HAND, kThunder);
  board.Place(me, LOCATION_MZONE, kWattTuner);              // a Tuner cannot be Tributed
  board.Place(opponent, LOCATION_MZONE, {.attack = 3000});  // it attacks directly all the same
  board.Attack(caller).Trigger(caller, 1).Choose({caller, partner}).Choose({synchro}).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE) && partner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(synchro.IsSynchroSummoned());

  Board gone;  // back in the hand before its link resolves, it Tributes nothing
  Card left = gone.Place(me, LOCATION_MZONE, kCaller);
  gone.Place(me, LOCATION_EXTRA, kHandSynchro);
  Card kept = gone.Place(me, LOCATION_HAND, kThunder);
  gone.Attack(left)
      .Trigger(left, 1)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Decline(left)  // its summon from the hand, at the end of the Damage Step
      .Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_HAND) && kept.IsLocation(LOCATION_HAND));

  Board taken;  // taken while its link waits, it is still related and still among the Tributes
  Card held = taken.Place(me, LOCATION_MZONE, kCaller);
  Card summoned = taken.Place(me, LOCATION_EXTRA, kHandSynchro);
  Card own = taken.Place(me, LOCATION_HAND, kThunder);
  taken.Attack(held)
      .Trigger(held, 1)
      .Meanwhile([&] { TakeIt(held); })
      .Choose({held, own})
      .Choose({summoned})
      .Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE) && own.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE) && summoned.IsControler(me));
}

TEST(Watt, TheCallerNeedsASynchroOfTheExactLevel) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_EXTRA, kHandSynchro);                      // Level 6
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 4});  // 3 + 4 = 7
  board.Place(me, LOCATION_MZONE, kThunder, {.position = POS_FACEDOWN_DEFENSE});
  board.Attack(caller).NeverOffering(caller).Resolve();
}

// A full hand is answered at once: no Levels in it make a Watt Synchro's, until one does.
TEST(Watt, TheCallerAnswersAFullHand) {
  for (bool partnered : {false, true}) {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller);
    Card synchro = board.Place(me, LOCATION_EXTRA, kHandSynchro);  // Level 6
    for (int i = 0; i < 22; ++i) {
      board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .level = 4 + i % 9, .attack = 100 * i});
    }
    if (!partnered) {
      board.Attack(caller).NeverOffering(caller).Resolve();
      continue;
    }
    Card partner = board.Place(me, LOCATION_HAND, kThunder);
    board.Attack(caller).Trigger(caller, 1).Choose({caller, partner}).Choose({synchro}).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  }
}

// Thunders of any archetype heal for what they hurt, not only by direct attacks.
TEST(Watt, TheRecoveryGainsWhatAThunderInflicts) {
  Board board;
  board.Place(me, LOCATION_SZONE, kRecovery, {.position = POS_FACEUP});
  Card thunder = board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .attack = 1800});
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 1800});
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(thunder, target).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8800);
  board.Attack(warrior).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8800);
  // Gone before its link resolves, it gives nothing.
  Card recovery = Duel::GetFirstMatchingCard(
      Own(me, LOCATION_SZONE).Where([](Card c) { return c.IsCode(kRecovery); }));
  Card other = board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .attack = 500});
  board.Attack(other).Meanwhile([&] { Duel::Destroy(recovery, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8800);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800 - 1800 - 500);
}

TEST(Watt, TheGuardSavesAttackingWattsOnly) {
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card watt = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_WATT}});
  Card other = board.Place(me, LOCATION_MZONE, kThunder);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(guard, wall).Resolve();
  board.Attack(watt, wall).Resolve();
  board.Attack(other, wall).Resolve();
  EXPECT_TRUE(guard.IsOnField() && watt.IsOnField());
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  board.Attack(wall, guard).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
}

TEST(Watt, TheHandSynchroSendsARandomCardBackOnADirectHit) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kHandSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kWattTuner);
  Card a = board.Place(me, LOCATION_MZONE, kThunder);
  Card b = board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .level = 1});
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_TUNER | TYPE_EFFECT, .race = RACE_THUNDER, .level = 3});
  board.SpecialSummon(synchro).Choose({tuner, a, b}).Resolve();
  Card only = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Attack(synchro)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, opponent, LOCATION_HAND); })
      .Resolve();
  EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), only);
}

// It needs a Watt Tuner and Thunder non-Tuners.
TEST(Watt, TheSynchrosNeedAWattTunerAndThunders) {
  for (bool watt_tuner : {true, false}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kBanishSynchro);
    board.Place(me, LOCATION_MZONE,
                watt_tuner
                    ? kWattTuner
                    : Plain{.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_THUNDER, .level = 2});
    board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR, .level = 3});
    EXPECT_FALSE(board.CanSpecialSummon(synchro));
    board.Place(me, LOCATION_MZONE, kThunder);
    EXPECT_EQ(board.CanSpecialSummon(synchro), watt_tuner);
  }
}

// The banished card comes back in my second Standby Phase after it, unless it moved meanwhile.
TEST(Watt, TheBanishSynchroTakesACardBackTwoStandbyPhasesLater) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kBanishSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card banished = board.Place(me, LOCATION_DECK, Plain{});
  board.Attack(synchro).Choose({banished}).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED) && banished.IsFaceup());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(banished, opponent));

  Board moved;
  Card other = moved.Place(me, LOCATION_MZONE, kBanishSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card lost = moved.Place(me, LOCATION_DECK, Plain{});
  moved.Attack(other).Choose({lost}).Resolve();
  moved.SendToGrave(me, lost).Resolve();
  moved.Banish(me, lost).Resolve();
  for (int i = 0; i < 4; ++i) moved.EndTurn().Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_REMOVED));
}

// A Standby Phase of the player's that is skipped is not one of the two.
TEST(Watt, TheBanishSynchrosCardOutlastsASkippedStandbyPhase) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kBanishSynchro, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card banished = board.Place(me, LOCATION_DECK, Plain{});
  board.Attack(synchro).Choose({banished}).Resolve();
  Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  for (int turn = 3; turn < 8; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
}

}  // namespace
