#include "board.h"

namespace {

constexpr Passcode kShield = 16308000, kTrade = 28643791, kSynchro = 30604579;
constexpr Lying kSynchroSummoned = {.summoned = SUMMON_TYPE_SYNCHRO};

const Plain kAesir = {.type = TYPE_EFFECT, .setcodes = {SET_AESIR}};
const Plain kBeastTuner = {
    .type = TYPE_EFFECT | TYPE_TUNER, .setcodes = {SET_NORDIC, SET_NORDIC_BEAST}, .level = 2};

bool Targetable(Board& board, Player by, Card card) {
  bool targetable = false;
  board.Do(by, [&](const Call& call) { targetable = card.IsCanBeEffectTarget(call.e); }).Resolve();
  return targetable;
}

// ---- The shield

// Only a face-up Aesir monster of your own may be chosen; while linked, no effect of either player
// can target it, and at your second Standby Phase after the activation the card leaves.
TEST(Aesir, TheShieldGuardsItsMonsterUntilYourSecondStandbyPhase) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, kAesir, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kAesir);
  board.Activate(shield).Offering({aesir}).Choose({aesir}).Resolve();
  EXPECT_TRUE(shield.IsHasCardTarget(aesir));
  EXPECT_FALSE(Targetable(board, opponent, aesir));
  EXPECT_FALSE(Targetable(board, me, aesir));

  for (int turn = 0; turn < 3; ++turn) {  // the opponent's Standby Phases do not count
    board.EndTurn().Resolve();
    EXPECT_TRUE(shield.IsLocation(LOCATION_SZONE)) << turn;
  }
  board.EndTurn().Resolve();  // my second
  EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(shield.IsReason(REASON_EFFECT));
  EXPECT_TRUE(Targetable(board, opponent, aesir));
}

// A Standby Phase of mine that is skipped is not one of the two.
TEST(Aesir, TheShieldOutlastsASkippedStandbyPhase) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
  board.Activate(shield).Choose({aesir}).Resolve();
  Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  for (int turn = 0; turn < 5; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_SZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE));
}

bool InStandby() { return Duel::IsPhase(PHASE_STANDBY); }

// Only the Standby Phases of yours from the activation on count, played ones alone: one in which it
// is activated is the first, and a skipped one hands the wait on.
TEST(Aesir, TheShieldCountsYourStandbyPhasesFromItsActivation) {
  struct Case {
    int activated_in;  // the turn of the Standby Phase: odd ones are mine
    bool next_skipped;
    int sent_in;
  };
  for (auto [activated_in, next_skipped, sent_in] :
       {Case{5, false, 7}, {4, false, 7}, {5, true, 9}}) {
    SCOPED_TRACE(activated_in);
    Board board;
    Card shield = board.Place(me, LOCATION_SZONE, kShield);
    Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
    while (Duel::GetTurnCount() < activated_in - 1) board.EndTurn().Resolve();
    board.EndTurn().RespondWhen(InStandby, shield).Choose({aesir}).Resolve();
    ASSERT_TRUE(shield.IsHasCardTarget(aesir));
    if (next_skipped) Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    while (Duel::GetTurnCount() < sent_in) {
      EXPECT_TRUE(shield.IsLocation(LOCATION_SZONE)) << Duel::GetTurnCount();
      board.EndTurn().Resolve();
    }
    EXPECT_TRUE(shield.IsLocation(LOCATION_GRAVE));
  }
}

// A Standby Phase of yours in which the card is negated is still one of the two: negated in the
// first, it leaves in the second; negated in the second, it stays.
TEST(Aesir, TheShieldCountsTheStandbyPhasesInWhichItIsNegated) {
  for (auto [negated_in, sent] : {std::pair{5, true}, {7, false}}) {
    SCOPED_TRACE(negated_in);
    Board board;
    Card shield = board.Place(me, LOCATION_SZONE, kShield);
    Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
    board.Activate(shield).Choose({aesir}).Resolve();
    while (Duel::GetTurnCount() < negated_in - 1) board.EndTurn().Resolve();
    // From the opponent's Main Phase 1 to the end of mine.
    SingleEffect(shield, EFFECT_DISABLE)
        .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_MAIN1, 2)
        .Register();
    while (Duel::GetTurnCount() < 9) board.EndTurn().Resolve();
    ASSERT_FALSE(shield.IsDisabled());
    EXPECT_EQ(shield.IsLocation(LOCATION_GRAVE), sent);
  }
}

TEST(Aesir, TheShieldNeedsAFaceupAesirOfYourOwn) {
  Board board;
  Card shield = board.Place(me, LOCATION_SZONE, kShield);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, kAesir, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kAesir);
  EXPECT_FALSE(board.CanActivate(shield));
}

// ---- The trade

// The monster's effects are negated, and it is unaffected by Spells and Traps other than this card,
// its owner's included; monster effects still reach it. Both end at the End Phase.
TEST(Aesir, TheTradeNegatesAndMakesImmuneToOtherSpellsAndTraps) {
  Board board;
  Card trade = board.Place(me, LOCATION_SZONE, kTrade);
  Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(trade).Offering({aesir}).Choose({aesir}).Resolve();
  EXPECT_TRUE(aesir.IsDisabled());

  auto destroy = [&](const Call&) { Duel::Destroy(aesir, REASON_EFFECT); };
  board.Do(me, destroy, TYPE_SPELL).Resolve();
  board.Do(opponent, destroy, TYPE_TRAP).Resolve();
  EXPECT_TRUE(aesir.IsLocation(LOCATION_MZONE));

  board.EndTurn().Resolve();
  EXPECT_FALSE(aesir.IsDisabled());

  Card again = board.Place(me, LOCATION_SZONE, kTrade);
  board.Activate(again).Choose({aesir}).Resolve();
  board.Do(opponent, destroy, TYPE_MONSTER | TYPE_EFFECT).Resolve();
  EXPECT_TRUE(aesir.IsLocation(LOCATION_GRAVE));
}

TEST(Aesir, TheTradeDoesNothingToATargetTurnedFacedown) {
  Board board;
  Card trade = board.Place(me, LOCATION_SZONE, kTrade);
  Card aesir = board.Place(me, LOCATION_MZONE, kAesir);
  board.Activate(trade)
      .Choose({aesir})
      .Meanwhile([&] { Duel::ChangePosition(aesir, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(aesir, REASON_EFFECT); }, TYPE_SPELL)
      .Resolve();
  EXPECT_TRUE(aesir.IsLocation(LOCATION_GRAVE));
}

TEST(Aesir, TheTradeAcceptsOnlyAFaceupAesirOfYourOwn) {
  Board board;
  Card trade = board.Place(me, LOCATION_SZONE, kTrade);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, kAesir, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kAesir);
  EXPECT_FALSE(board.CanActivate(trade));
}

// ---- The Synchro Monster

TEST(Aesir, TheSynchroTakesANordicBeastTunerAndTwoOthers) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, kBeastTuner);
  Card a = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card b = board.Place(me, LOCATION_MZONE, {.level = 4});
  board.SpecialSummon(synchro).Choose({tuner, a, b}).Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());

  Board other;
  Card second = other.Place(me, LOCATION_EXTRA, kSynchro);
  other.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 2});
  other.Place(me, LOCATION_MZONE, {.level = 4});
  other.Place(me, LOCATION_MZONE, {.level = 4});
  EXPECT_FALSE(other.CanSpecialSummon(second));
}

TEST(Aesir, TheSynchroNegatesTheOpponentsFaceupMonstersOncePerTurn) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, kSynchroSummoned);
  Card faceup = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card facedown = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT},
                              {.position = POS_FACEDOWN_DEFENSE});
  Card mine = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(synchro).Resolve();
  EXPECT_TRUE(faceup.IsDisabled());
  EXPECT_FALSE(facedown.IsDisabled());
  EXPECT_FALSE(mine.IsDisabled());
  EXPECT_FALSE(board.CanActivate(synchro));
  board.EndTurn().Resolve();
  EXPECT_FALSE(faceup.IsDisabled());

  Board empty;
  Card alone = empty.Place(me, LOCATION_MZONE, kSynchro, kSynchroSummoned);
  empty.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(empty.CanActivate(alone));
}

// Destroyed face-up by the opponent, it comes back at that End Phase for a Nordic Beast Tuner from
// the Graveyard, and the revival then deals 800.
TEST(Aesir, TheSynchroRevivesAfterTheOpponentDestroysItAndDeals800) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, kSynchroSummoned);
  Card tuner = board.Place(me, LOCATION_GRAVE, kBeastTuner);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 2});
  board.Destroy(opponent, synchro).Resolve();
  int lp = Duel::GetLP(opponent);
  board.EndTurn().Trigger(synchro).Offering({tuner}).Choose({tuner}).Trigger(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), lp - 800);
}

TEST(Aesir, TheSynchroStaysOutIfItLeftTheGraveyardBeforeTheRevival) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kSynchro, kSynchroSummoned);
  Card tuner = board.Place(me, LOCATION_GRAVE, kBeastTuner);
  board.Destroy(opponent, synchro).Resolve();
  board.EndTurn()
      .Trigger(synchro)
      .Choose({tuner})
      .Meanwhile([&] { Duel::Remove(synchro, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_REMOVED));
}

TEST(Aesir, TheSynchroDoesNotReviveAfterItsOwnersDestructionOrFacedown) {
  for (bool facedown : {false, true}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_MZONE, kSynchro,
                               {.position = facedown ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK,
                                .summoned = SUMMON_TYPE_SYNCHRO});
    board.Place(me, LOCATION_GRAVE, kBeastTuner);
    board.Destroy(facedown ? opponent : me, synchro).Resolve();
    board.EndTurn().NeverOffering(synchro).Resolve();
    EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE)) << facedown;
  }
}

}  // namespace
