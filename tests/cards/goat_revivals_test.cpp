/*
 * Plays short scripted duels under the Goat rules and checks where cards end up when monsters come
 * back, or bring others, after being destroyed or flipped. A test builds a Board, places cards,
 * chains the answers the players will give, and has Resolve run the script before locations are
 * read. Turns alternate, so with me starting, one EndTurn leads into the opponent's turn and a
 * second into my next Standby Phase. Many tests add a second Board that changes one condition, to
 * show that the result depends on it.
 */
#include "board.h"

namespace {

// Duels built from this start on my turn. Tests that need the opponent to start, or a deck holding
// just the cards they place, spell out their own options.
constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Lying kFaceDown = {.position = POS_FACEDOWN_DEFENSE};
constexpr Passcode kAvenger = 504700087;
constexpr Passcode kSweeper = 504700099;
constexpr Passcode kShared = 504700095;
constexpr Passcode kFusionCaller = 504700184;
constexpr Passcode kRiser = 504700186;
constexpr Passcode kReveal = 504700188;

TEST(GoatRevivals, TheAvengerComesBackOnlyFromAnOpponentsCardEffect) {
  enum How { kTheirEffect, kMyEffect, kBattle, kWhileTheirs };
  // The first entry names the pair type, and the braced entries after it take theirs from it.
  for (auto [how, back] : {std::pair{kTheirEffect, true},
                           {kMyEffect, false},
                           {kBattle, false},
                           {kWhileTheirs, false}}) {
    Board board(kGoat);
    Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
    if (how == kTheirEffect) board.Destroy(opponent, avenger).Resolve();
    if (how == kMyEffect) board.Destroy(me, avenger).Resolve();
    // The attack target has 3000 attack so that the avenger loses the battle. The Graveyard check
    // below confirms that it did.
    if (how == kBattle) {
      board.Attack(avenger, board.Place(opponent, LOCATION_MZONE, {.attack = 3000})).Resolve();
    }
    // The destroying effect is the opponent's here as well, but the avenger is under their control
    // when it goes. It still lands in my Graveyard and must stay there, so whose effect it was is
    // not enough by itself.
    if (how == kWhileTheirs) {
      board.Do(me, [&](const Call&) { Duel::GetControl(avenger, opponent); }).Resolve();
      board.Destroy(opponent, avenger).Resolve();
    }
    // Without this stop, a case in which the avenger was never destroyed could pass or fail for
    // the wrong reason.
    ASSERT_TRUE(avenger.IsLocation(LOCATION_GRAVE)) << how;
    board.EndTurn().Resolve();
    // This is the opponent's turn, whose Standby Phase must not bring the avenger back. Only the
    // next EndTurn reaches mine.
    EXPECT_TRUE(avenger.IsLocation(LOCATION_GRAVE)) << how;
    board.EndTurn().Resolve();
    EXPECT_EQ(avenger.IsLocation(LOCATION_MZONE), back) << how;
  }
}

TEST(GoatRevivals, ADestructionInTheOwnStandbyPhaseWaitsForTheNextOne) {
  // The opponent starts, so a single EndTurn arrives at my Standby Phase, where the destruction
  // has to happen.
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  // Theirs is seen from the trap's owner, so it reaches my monster zone.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  board.EndTurn()
      .By(opponent)
      .RespondWhen([] { return Duel::GetCurrentPhase() == PHASE_STANDBY; }, trap)
      .Choose(sweeper)
      .Resolve();
  // Still the turn whose Standby Phase saw the destruction: that phase must not serve as the one
  // the revival waits for.
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_MZONE));
}

// A Standby Phase of the owner's that is skipped never starts: the card comes back at the next one.
TEST(GoatRevivals, ASkippedOwnStandbyPhaseHandsTheRevivalOn) {
  Board board(kGoat);
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  board.Destroy(opponent, avenger).Resolve();
  // The skip must cover my next Standby Phase and be gone by the one after, since the last check
  // needs that one to be played.
  Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Shows that it really is my turn, so the card's absence comes from the skipped phase and not
  // from a miscounted turn.
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(avenger.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
}

// The owner's next Standby Phase that is played uses the revival up, even where it could not be
// activated there: the card does not come back at a later one.
TEST(GoatRevivals, TheOwnersNextPlayedStandbyPhaseUsesTheRevivalUpWhereItCannotAct) {
  Board board(kGoat);
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  board.Destroy(opponent, avenger).Resolve();
  board.EndTurn().Resolve();
  // Set during the opponent's turn, so that it is already in force when my Standby Phase begins.
  Effect lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
  board.EndTurn().Resolve();  // my Standby Phase of turn 5, played
  EXPECT_TRUE(avenger.IsLocation(LOCATION_GRAVE));
  // With the lock gone, nothing but a used-up revival can keep the avenger in the Graveyard two
  // turns later.
  lock.Reset();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(avenger.IsLocation(LOCATION_GRAVE));
}

TEST(GoatRevivals, TheRevivedSweeperDestroysEverySpellAndTrapButOnlyThen) {
  Board board(kGoat);
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  // My own effect does the destroying: unlike the avenger, the sweeper comes back from that too.
  board.Destroy(me, sweeper).Resolve();
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));

  // Here another effect summons the sweeper from the Graveyard. The opponent's trap must survive,
  // which ties the sweep to the sweeper's own revival and not to just any Special Summon.
  Board other(kGoat);
  sweeper = other.Place(me, LOCATION_GRAVE, kSweeper);
  theirs = other.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  other.SummonByEffect(sweeper).Resolve();
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_SZONE));
}

TEST(GoatRevivals, ARevivalWithNoRoomIsNotTriedAgain) {
  Board board(kGoat);
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  board.Destroy(opponent, sweeper).Resolve();
  // Filled only after the destruction, because the sweeper held one of the five zones until then.
  Group row = board.Fill(me, LOCATION_MZONE, 5);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_GRAVE));
  // Frees a zone, so at my next Standby Phase lack of room can no longer explain why the sweeper
  // stays away.
  board.Destroy(me, row[0]).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(sweeper.IsLocation(LOCATION_GRAVE));
}

TEST(GoatRevivals, TheAvengerHasTheOpponentSendACardOfTheDeclaredKind) {
  Board board(kGoat);
  Card avenger = board.Place(me, LOCATION_MZONE, kAvenger);
  Card monster = board.Place(opponent, LOCATION_DECK);
  Card first = board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  Card second = board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  // Option 2 declares Trap. Two traps are in the deck so that the opponent has a real choice, and
  // picking the second shows that deck order does not decide.
  board.Attack(avenger).Option(2).By(opponent).Choose(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE) && first.IsLocation(LOCATION_DECK) &&
              monster.IsLocation(LOCATION_DECK));

  // The deck holds a single monster and option 1 declares another kind, so nothing can be sent.
  // The deck must not be shown to me either.
  Board none({.mode = DUEL_MODE_GOAT, .deck = 0});
  avenger = none.Place(me, LOCATION_MZONE, kAvenger);
  monster = none.Place(opponent, LOCATION_DECK);
  none.Attack(avenger).Option(1).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(none.WasShown(monster, me));
}

TEST(GoatRevivals, AFlippedCardLetsEachPlayerReviveOneNotSentWithIt) {
  Board board(kGoat);
  Card flipper = board.Place(me, LOCATION_MZONE, kShared, kFaceDown);
  // Destroyed in the same group as the flipper, so it reaches the Graveyard together with it and
  // must not be among the cards offered.
  Card partner = board.Place(me, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_GRAVE, {.level = 3});
  Card theirs = board.Place(opponent, LOCATION_GRAVE, {.level = 2});
  // A second card in the opponent's Graveyard, which must stay there: each player gets back one.
  Card other = board.Place(opponent, LOCATION_GRAVE, {.level = 1});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Reposition(flipper).Resolve();
  board.Destroy(opponent, Group::FromCards({flipper, partner}))
      .By(me)
      .Trigger(flipper)
      .Offering({mine})
      .Choose(mine)
      .By(opponent)
      .Choose(theirs)
      .Respond(watcher)
      .By(me)
      .InPosition(POS_FACEUP_ATTACK)
      .By(opponent)
      .InPosition(POS_FACEDOWN_DEFENSE)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.IsControler(me));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(opponent) &&
              theirs.IsPosition(POS_FACEDOWN_DEFENSE));
  EXPECT_TRUE(partner.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
}

// Flipped together with a card whose own flip sends it on, it is already in the Graveyard when its
// own flip is recorded: the record still counts there.
TEST(GoatRevivals, ACardFlippedAndSentOnBeforeItsFlipIsRecordedStillRevives) {
  Board board(kGoat);
  Card sender = board.Place(me, LOCATION_MZONE, Plain{}, kFaceDown);
  Card flipper = board.Place(me, LOCATION_MZONE, kShared, kFaceDown);
  Card mine = board.Place(me, LOCATION_GRAVE, {.level = 3});
  // Runs when the sender is flipped and moves the flipper to the Graveyard.
  Watcher(sender, EVENT_FLIP)
      .SetOperation([flipper](const Call&) { Duel::SendtoGrave(flipper, REASON_EFFECT); })
      .Register();
  board
      .Do(opponent,
          [=](const Call&) {
            // Both must turn in one call. Flipped after the sender, the flipper would already have
            // left the field face-down; flipped before it, its flip would be recorded while it was
            // still on the field.
            Duel::ChangePosition(Group::FromCards({sender, flipper}), POS_FACEUP_ATTACK);
          })
      .By(me)
      .Trigger(flipper)
      .Choose(mine)
      .InPosition(POS_FACEUP_ATTACK)
      .Resolve();
  EXPECT_TRUE(flipper.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && mine.IsPosition(POS_FACEUP_ATTACK));
}

TEST(GoatRevivals, ACardNeverFlippedRevivesNothing) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kShared);
  // Gives the effect something to revive, so that the missing offer can only come from the card
  // never having been flipped.
  board.Place(me, LOCATION_GRAVE);
  board.Destroy(opponent, card).NeverOffering(card).Resolve();
}

TEST(GoatRevivals, TheRiserComesBackInTheEndPhaseForABeast) {
  Board board(kGoat);
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card beast = board.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  // A Warrior beside the Beast, as a hand card that does not fit the effect.
  board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.Destroy(opponent, riser).Resolve();
  board.EndTurn().Trigger(riser).Choose(beast).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE) && beast.IsLocation(LOCATION_GRAVE));

  // Going back from the banished cards to the Graveyard with REASON_RETURN does not count as being
  // sent there, even with a Beast in hand to pay with.
  Board returned(kGoat);
  riser = returned.Place(me, LOCATION_REMOVED, kRiser);
  returned.Place(me, LOCATION_HAND, {.race = RACE_BEAST});
  returned.Do(me, [&](const Call&) { Duel::SendtoGrave(riser, REASON_EFFECT | REASON_RETURN); })
      .Resolve();
  returned.EndTurn().NeverOffering(riser).Resolve();

  Board hidden(kGoat);
  riser = hidden.Place(me, LOCATION_GRAVE, kRiser);
  hidden.Place(me, LOCATION_REMOVED, kRiser);
  // The Beast lies face-down on the field and the hand holds just a Warrior, so neither opens the
  // way for an offer.
  hidden.Place(me, LOCATION_MZONE, {.race = RACE_BEAST}, kFaceDown);
  hidden.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  hidden.Destroy(opponent, hidden.Place(me, LOCATION_MZONE, kRiser)).Resolve();
  hidden.EndTurn().NeverOffering(riser).Resolve();
}

TEST(GoatRevivals, TheRiserTrimmedFromTheHandComesBackAtOnce) {
  Board board(kGoat);
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  // The riser and these six make seven cards, one over the hand limit of six, so ending the turn
  // forces a discard. The riser is discarded in the End Phase itself and must still trigger in it,
  // here paid for with a Winged Beast.
  Group hand = board.Fill(me, LOCATION_HAND, 6, {.race = RACE_WINGEDBEAST});
  board.EndTurn().Choose(riser).Trigger(riser).Choose(hand[0]).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE) && hand[0].IsLocation(LOCATION_GRAVE));

  Board full(kGoat);
  riser = full.Place(me, LOCATION_HAND, kRiser);
  full.Fill(me, LOCATION_HAND, 6, {.race = RACE_WINGEDBEAST});
  // The same discard with all five monster zones taken: the cost could be paid, but there is
  // nowhere to return to, so no offer is made.
  full.Fill(me, LOCATION_MZONE, 5);
  full.EndTurn().Choose(riser).NeverOffering(riser).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_GRAVE));
}

TEST(GoatRevivals, TheFusionCallerTributesForAFusionThatFallsAtTheEndPhase) {
  Board board(kGoat);
  Card caller = board.Place(me, LOCATION_MZONE, kFusionCaller, kFaceDown);
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  // The sole candidate for the tribute, which is why the script never has to choose it.
  Card fodder = board.Place(me, LOCATION_MZONE);
  board.Reposition(caller).Choose(fusion).Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE) && fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fusion.IsControler(me) && other.IsLocation(LOCATION_EXTRA));
  board.EndTurn().Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));

  // With no other monster on my field the caller is not offered, so it cannot serve as its own
  // tribute.
  Board alone(kGoat);
  caller = alone.Place(me, LOCATION_MZONE, kFusionCaller, kFaceDown);
  fusion = alone.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
  alone.Reposition(caller).NeverOffering(caller).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
}

// Only the effect that spares it saves the Fusion monster; with its own effects negated it falls
// all the same.
TEST(GoatRevivals, TheFusionCallersFusionFallsUnlessSpared) {
  for (auto [under, spared] :
       {std::pair<Code, bool>{Passcode{66235877}, true}, {EFFECT_DISABLE, false}}) {
    Board board(kGoat);
    Card caller = board.Place(me, LOCATION_MZONE, kFusionCaller, kFaceDown);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_EFFECT});
    board.Place(me, LOCATION_MZONE);
    board.Reposition(caller).Resolve();
    // Needed because the negated case expects the Fusion monster to be off the field, which would
    // also hold had it never been summoned.
    ASSERT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    // Applied once the Fusion monster is on the field and before the End Phase that would destroy
    // it.
    board.Affect(fusion, under);
    board.EndTurn().Resolve();
    EXPECT_EQ(fusion.IsOnField(), spared) << under.value;
  }
}

TEST(GoatRevivals, TheRevealDestroysAllAndBothPlayersSummonFromTheirTopFive) {
  // No filler cards, so what each player turns up is known: my three and the opponent's one. Decks
  // of fewer than five cards are thus used in full.
  Board board({.mode = DUEL_MODE_GOAT, .deck = 0});
  Card reveal = board.Place(me, LOCATION_MZONE, kReveal, kFaceDown);
  Card standing = board.Place(opponent, LOCATION_MZONE);
  Card low = board.Place(me, LOCATION_DECK, {.level = 4});
  // Level 5 lies just above the level 4 that is still summoned, so this one goes to the hand, as
  // the Spell does.
  Card high = board.Place(me, LOCATION_DECK, {.level = 5});
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card theirs = board.Place(opponent, LOCATION_DECK, {.level = 3});
  board.Reposition(reveal)
      .Inspect([reveal, standing] {
        // The reveal counts itself among the cards it will destroy.
        ExpectDeclared(1, CATEGORY_DESTROY, Group::FromCards({reveal, standing}), PLAYER_0);
        // The summon is declared as merely possible and with a count of 0, since nobody knows
        // before the cards are turned up how many will qualify.
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 0, PLAYER_ALL, LOCATION_DECK);
      })
      .InPosition(POS_FACEUP_ATTACK)
      .By(opponent)
      .InPosition(POS_FACEUP_ATTACK)
      .Resolve();
  EXPECT_TRUE(reveal.IsLocation(LOCATION_GRAVE) && standing.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_MZONE) &&
              theirs.IsControler(opponent));
  EXPECT_TRUE(high.IsLocation(LOCATION_HAND) && spell.IsLocation(LOCATION_HAND));
}

TEST(GoatRevivals, TheRevealSummonsOnlyAsManyAsFitAndNoneUnderTheOneAtATimeRule) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent, .deck = 0});
  Card reveal = board.Place(opponent, LOCATION_MZONE, kReveal, kFaceDown);
  for (int i = 0; i < 2; ++i) {
    // These two survive the destruction, which leaves me 5 - 2 = 3 free zones for the four level 2
    // monsters in my deck.
    board.Affect(board.Place(me, LOCATION_MZONE), EFFECT_INDESTRUCTABLE_EFFECT, 1);
  }
  Group mine = board.Fill(me, LOCATION_DECK, 4, {.level = 2});
  Group theirs = board.Fill(opponent, LOCATION_DECK, 2, {.level = 2});
  // Bars the opponent from Special Summoning several monsters at once. They turn up two, so the
  // rule applies although they have zones enough.
  board.Affect(opponent, CARD_BLUEEYES_SPIRIT);
  board.Reposition(reveal)
      .By(me)
      .Choose({mine[0], mine[1], mine[2]})
      .InPosition(POS_FACEUP_ATTACK)
      .InPosition(POS_FACEUP_ATTACK)
      .InPosition(POS_FACEUP_ATTACK)
      .Resolve();
  EXPECT_TRUE(mine[0].IsLocation(LOCATION_MZONE) && mine[2].IsLocation(LOCATION_MZONE));
  // This one qualified for the summon but found no zone, and goes to the Graveyard. The opponent's
  // pair, which the rule kept from being summoned, goes to the hand instead.
  EXPECT_TRUE(mine[3].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_HAND) && theirs[1].IsLocation(LOCATION_HAND));
}

}  // namespace
