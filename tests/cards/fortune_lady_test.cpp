/*
 * Checks four cards of a Spellcaster archetype that works with Levels: a monster that grows each
 * Standby Phase of its controller, one that trades Levels for a destruction, a Spell that summons
 * from the Deck, and a card that summons from the hand in a later Standby Phase. Time moves
 * through EndTurn, which starts the other player's turn, so two calls return to the same player.
 * Prompts raised as the new turn begins are chained to the EndTurn that starts it. Hand and zone
 * counts or card locations then show whether a delayed effect took place.
 */
#include "board.h"

namespace {

constexpr Passcode kWatch = 20057949, kCall = 27895597, kTaker = 28966434, kRiser = 29088922;
// No code is set, so this Lady counts as one of another name when kRiser is the one on the field.
const Plain kLady = {.type = TYPE_EFFECT, .setcodes = {SET_FORTUNE_LADY}, .race = RACE_SPELLCASTER};

Plain LadyOfLevel(int level) {
  // Works on a copy, so kLady keeps its default Level for the other tests.
  Plain plain = kLady;
  plain.level = level;
  return plain;
}

TEST(FortuneLady, TheRiserGainsALevelInItsControllersStandbyPhasesOnly) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  // ATK and DEF are 300 for each Level: 1200 at Level 4, and 1500 once it reaches 5.
  EXPECT_EQ(riser.GetAttack(), 1200);
  EXPECT_EQ(riser.GetDefense(), 1200);
  board.EndTurn().Resolve();  // the opponent's Standby Phase
  EXPECT_EQ(riser.GetLevel(), 4);
  board.EndTurn().Resolve();
  EXPECT_EQ(riser.GetLevel(), 5);
  EXPECT_EQ(riser.GetAttack(), 1500);
}

TEST(FortuneLady, TheRiserStopsAtLevelTwelve) {
  // Starting on the opponent's turn makes the first EndTurn lead straight to my Standby Phase.
  Board board({.turn_player = opponent});
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  // From 4 the Level goes to 11, so one Standby Phase reaches 12 and the next would go past it.
  board.Affect(riser, EFFECT_UPDATE_LEVEL, 7);
  board.EndTurn().Resolve();
  EXPECT_EQ(riser.GetLevel(), 12);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(riser.GetLevel(), 12);
}

TEST(FortuneLady, TheRiserDrawsTwoWhenSummonedBesideALadyOfAnotherName) {
  struct Case {
    bool beside_other, facedown;
    int drawn;
  };
  // The draw needs a face-up Lady of another name. A second Riser shares the name and a face-down
  // Lady does not count, so both give 0.
  for (auto [beside_other, facedown, drawn] :
       {Case{true, false, 2}, {false, false, 0}, {true, true, 0}}) {
    Board board;
    if (beside_other) {
      board.Place(me, LOCATION_MZONE, kLady,
                  {.position = facedown ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    } else {
      board.Place(me, LOCATION_MZONE, kRiser);
    }
    Card riser = board.Place(me, LOCATION_HAND, kRiser);
    // The Riser itself leaves the hand when summoned, hence the 1 taken off before the drawn cards
    // are added.
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND) - 1;
    board.SummonByEffect(riser).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + drawn);
  }
}

TEST(FortuneLady, TheTakerLowersALadyByThreeAndDestroysTheOther) {
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  Card lady = board.Place(me, LOCATION_MZONE, LadyOfLevel(5));
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The Lady that loses Levels is chosen first and the card to destroy second; Level 5 drops to 2.
  board.Activate(taker).Choose({lady}).Choose({theirs}).Resolve();
  EXPECT_EQ(lady.GetLevel(), 2);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_MZONE, LadyOfLevel(8));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(taker));  // once per turn
}

TEST(FortuneLady, TheTakerNeedsALevelFourLadyOfYoursAndStopsIfItDroppedMeanwhile) {
  // A loss of 3 needs at least Level 4, so that one Level is left.
  for (auto [level, offered] : {std::pair(4, true), {3, false}}) {
    Board board;
    Card taker = board.Place(me, LOCATION_MZONE, kTaker);
    board.Place(me, LOCATION_MZONE, LadyOfLevel(level));
    // The opponent's Level 8 Lady gives the effect something to destroy but must not serve as the
    // one that pays, or Level 3 would be offered too.
    board.Place(opponent, LOCATION_MZONE, LadyOfLevel(8));
    EXPECT_EQ(board.CanActivate(taker), offered) << level;
  }
  Board board;
  Card taker = board.Place(me, LOCATION_MZONE, kTaker);
  Card lady = board.Place(me, LOCATION_MZONE, LadyOfLevel(6));
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The Lady falls from 6 to 3 before the effect resolves and can no longer lose three Levels. She
  // stays at 3, and the opponent's card is spared.
  board.Activate(taker)
      .Choose({lady})
      .Choose({theirs})
      .Meanwhile([&] {
        SingleEffect(board.Place(opponent, LOCATION_MZONE), EFFECT_UPDATE_LEVEL)
            .SetValue(-3)
            .RegisterOn(lady);
      })
      .Resolve();
  EXPECT_EQ(lady.GetLevel(), 3);
  EXPECT_TRUE(theirs.IsOnField());
  // A second target gone leaves the loss of Levels.
  Board other;
  Card taker2 = other.Place(me, LOCATION_MZONE, kTaker);
  Card lady2 = other.Place(me, LOCATION_MZONE, LadyOfLevel(6));
  Card gone = other.Place(opponent, LOCATION_MZONE);
  other.Activate(taker2)
      .Choose({lady2})
      .Choose({gone})
      .Meanwhile([gone] { Duel::SendtoHand(gone, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(lady2.GetLevel(), 3);
}

TEST(FortuneLady, TheCallSummonsALadyOfAnUnshownNameAndKeepsTheExtraDeckToSynchros) {
  Board board;
  board.Place(me, LOCATION_MZONE, kRiser);
  board.Place(me, LOCATION_SZONE, {.code = 0, .type = TYPE_SPELL | TYPE_CONTINUOUS});
  // This Riser shares its name with the one on the field, so it may not be summoned. That leaves
  // the other Lady as the only candidate, with no choice to script.
  board.Place(me, LOCATION_DECK, kRiser);
  Card fresh = board.Place(me, LOCATION_DECK, kLady);
  Card spell = board.Place(me, LOCATION_HAND, kCall);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(fresh.IsLocation(LOCATION_MZONE));
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, synchro));
  // The lock concerns the Extra Deck alone, so a monster in the hand is still allowed.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  board.Place(me, LOCATION_DECK, LadyOfLevel(3));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCall)));  // once per turn
}

TEST(FortuneLady, TheCallNeedsAFaceupLadyAndOneOfAnotherNameInTheDeck) {
  struct Case {
    bool faceup, other_name;
    bool offered;
  };
  for (auto [faceup, other_name, offered] :
       {Case{true, true, true}, {false, true, false}, {true, false, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kRiser,
                {.position = faceup ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    board.Place(me, LOCATION_DECK, other_name ? kLady : Plain{.code = kRiser});
    if (!other_name) board.Place(me, LOCATION_DECK, kRiser);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kCall)), offered)
        << faceup << other_name;
  }
}

TEST(FortuneLady, TheWatchNeedsAFaceupLadyLostInTheMonsterZoneThisTurn) {
  struct Case {
    Location where;
    Position position;
    Player owner;
    bool offered;
    bool taken = false;  // by the other player before it is destroyed
  };
  // The last two cases show that control at the time of destruction decides, not ownership: my
  // Lady taken by the opponent does not count, while theirs taken by me does. A Lady destroyed in
  // the hand or face-down does not count either.
  for (auto [where, position, owner, offered, taken] :
       {Case{LOCATION_MZONE, POS_FACEUP_ATTACK, me, true},
        {LOCATION_MZONE, POS_FACEDOWN_DEFENSE, me, false},
        {LOCATION_HAND, POS_NONE, me, false},
        {LOCATION_MZONE, POS_FACEUP_ATTACK, opponent, false},
        {LOCATION_MZONE, POS_FACEUP_ATTACK, me, false, true},
        {LOCATION_MZONE, POS_FACEUP_ATTACK, opponent, true, true}}) {
    Board board;
    Card watch = board.Place(me, LOCATION_SZONE, kWatch);
    Card lady = board.Place(owner, where, kLady, {.position = position});
    if (taken) Undergo(lady, Disturbance::kTaken);
    board.Destroy(opponent, lady).Resolve();
    EXPECT_EQ(board.CanActivate(watch), offered) << where << " " << position << " " << taken;
  }
}

TEST(FortuneLady, TheWatchSummonsUpToTwoInThePlayersNextStandbyPhase) {
  Board board;
  Card watch = board.Place(me, LOCATION_SZONE, kWatch);
  Card lost = board.Place(me, LOCATION_MZONE, kLady);
  // Three Ladies are in the hand so that the limit of two can be seen.
  Group three = board.Fill(me, LOCATION_HAND, 3, kLady);
  board.Destroy(opponent, lost).Resolve();
  board.Activate(watch).Resolve();
  board.EndTurn().Resolve();
  // The opponent's Standby Phase has passed by now, and it must not set off the summon.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
  // The opponent ends this turn, so By(me) is needed before the answers of the watch's player.
  board.EndTurn()
      .By(me)
      .Yes()
      .Forced(watch)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_HAND); })
      .Choose({three[0], three[1]})
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  EXPECT_FALSE(board.CanActivate(watch));
}

// The watch is for the player's next Standby Phase that is played: a skipped one hands it on, and
// one in which nothing could be summoned uses it up.
TEST(FortuneLady, TheWatchWaitsForThePlayersNextPlayedStandbyPhase) {
  for (bool skipped : {false, true}) {
    Board board;
    Card watch = board.Place(me, LOCATION_SZONE, kWatch);
    Card lost = board.Place(me, LOCATION_MZONE, kLady);
    Card lady = board.Place(me, LOCATION_HAND, kLady);
    board.Destroy(opponent, lost).Resolve();
    board.Activate(watch).Resolve();
    // Stays empty in the skipped case, which is why it is tested before it is reset.
    Effect lock;
    if (skipped) {
      // The reset limits the skip to one Standby Phase, so the following one of mine is played.
      Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    } else {
      lock = board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
    }
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(lady.IsLocation(LOCATION_HAND)) << skipped;
    // The lock is lifted well before my next Standby Phase. If the Lady still stays in the hand
    // there, it is because the watch was used up and not because summoning is forbidden.
    if (lock) lock.Reset();
    board.EndTurn().Resolve();
    if (skipped) {
      board.EndTurn().By(me).Yes().Forced(watch).Choose({lady}).Resolve();
      EXPECT_TRUE(lady.IsLocation(LOCATION_MZONE));
    } else {
      board.EndTurn().Resolve();
      EXPECT_TRUE(lady.IsLocation(LOCATION_HAND));
    }
  }
}

// Activated in its player's Draw Phase, the watch does not count that turn's Standby Phase, played,
// skipped, or skipped by a skip that starts once the watch has resolved: it summons in the next
// turn's, and in no later one.
TEST(FortuneLady, TheWatchActivatedInTheDrawPhaseSummonsInTheNextTurnOnly) {
  enum Skip { kPlayed, kSkippedBefore, kSkippedAfter };
  for (Skip skip : {kPlayed, kSkippedBefore, kSkippedAfter}) {
    // Adds the case to any failure message, since the three share the checks below.
    SCOPED_TRACE(skip);
    Board board;
    Card watch = board.Place(me, LOCATION_SZONE, kWatch, {.position = POS_FACEDOWN});
    Card lost = board.Place(me, LOCATION_MZONE, kLady);
    Card lady = board.Place(me, LOCATION_HAND, kLady);
    Card other = board.Place(me, LOCATION_HAND, kLady);
    // The watch asks for a Lady lost in the same turn, so one has to be destroyed during my Draw
    // Phase itself before the watch can be activated there.
    DuelWatcher(board.Place(opponent, LOCATION_MZONE), EVENT_PHASE + PHASE_DRAW)
        .SetCondition([](const Call&) { return Duel::IsTurnPlayer(me); })
        .SetOperation([lost](const Call&) {
          // The watcher stays registered for my later Draw Phases, when this card has already left
          // the field.
          if (lost.IsOnField()) Duel::Destroy(lost, REASON_EFFECT);
        })
        .RegisterFor(opponent);
    board.EndTurn().Resolve();
    // Registered on the opponent's turn, so it is already waiting when my Draw Phase begins.
    if (skip == kSkippedBefore) Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    if (skip == kSkippedAfter) {
      // Waits for a chain link to resolve in the Draw Phase, which is the watch's own, so the skip
      // does not exist yet while the watch resolves. The count limit makes it act once.
      DuelWatcher(lost, EVENT_CHAIN_SOLVED)
          .SetCountLimit(1)
          .SetCondition([](const Call&) { return Duel::IsPhase(PHASE_DRAW); })
          .SetOperation(
              [](const Call&) { Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY); })
          .RegisterFor(opponent);
    }
    board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, watch).Resolve();
    // If the Lady was not destroyed or the watch not used, the checks that follow would prove
    // nothing, so the test stops here.
    ASSERT_TRUE(lost.IsLocation(LOCATION_GRAVE) && watch.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(lady.IsLocation(LOCATION_HAND));
    board.EndTurn().Resolve();
    board.EndTurn().By(me).Yes().Forced(watch).Choose({lady}).Resolve();
    EXPECT_TRUE(lady.IsLocation(LOCATION_MZONE));
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    // A second Lady was in the hand throughout. A full round later she is still there, so the
    // watch acted once only.
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  }
}

TEST(FortuneLady, UnderTheOneAtATimeMarkerTheWatchSummonsOne) {
  Board board({.turn_player = opponent});
  Card watch = board.Place(me, LOCATION_SZONE, kWatch);
  Card lost = board.Place(me, LOCATION_MZONE, kLady);
  Group two = board.Fill(me, LOCATION_HAND, 2, kLady);
  board.Destroy(opponent, lost).Resolve();
  board.Activate(watch).Resolve();
  // The marker arrives after the activation but before the Standby Phase, so the limit has to be
  // worked out when the summon happens. It forbids Special Summoning two monsters at once, which
  // cuts the usual two to one.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  board.EndTurn().By(me).Yes().Forced(watch).Choose({two[0]}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

}  // namespace
