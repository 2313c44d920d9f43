/*
 * Checks four cards whose effects turn on destruction: what pays for an effect, what follows when
 * the card itself is destroyed, and how long the result lasts. The tests drive a Board with an
 * action, the answers expected on the way and a final Resolve, then read locations, attack and
 * life points. Players start at 8000, and quick effects worth 100 show in that total whether they
 * went through or were negated. Effects tied to a phase are reached with EndTurn, so the turn
 * player and the number of turns ended decide which phase a check follows.
 */
#include "board.h"

namespace {

constexpr Passcode kNegater = 18621798, kPhoenix = 23015896, kRiser = 2526224, kFiend = 26857786;
// This one has attribute and race but no set code; the next has the set code and attribute but no
// race. Each serves as the legal card for one kind of effect and as the decoy for the other.
const Plain kFireBeast = {.attribute = ATTRIBUTE_FIRE, .race = RACE_BEAST};
const Plain kFireKing = {.setcodes = {SET_FIRE_KING}, .attribute = ATTRIBUTE_FIRE};

// A monster effect of either player is negated; a FIRE monster of mine pays for it, and only one
// in my hand or face-up, never the card itself.
TEST(FireKing, TheNegaterAnswersEitherPlayersMonsterEffectByDestroyingAFireMonster) {
  for (Player user : {opponent, me}) {
    SCOPED_TRACE(testing::Message() << "activated by player " << (user == me ? 0 : 1));
    Board board;
    Card negater = board.Place(me, LOCATION_MZONE, kNegater);
    Card fuel = board.Place(me, LOCATION_HAND, kFireBeast);
    Card quick = board.PlaceQuick(user, TYPE_MONSTER, action::Recover(100));
    board.Activate(quick).Respond(negater).Resolve();
    // The effect would have given its user 100. A total still at 8000 means that it was negated,
    // whichever player used it.
    EXPECT_EQ(Duel::GetLP(user), 8000);
    EXPECT_TRUE(fuel.IsLocation(LOCATION_GRAVE));
    // The negater must still stand: the monster in the hand paid, and the negater did not pay with
    // itself.
    EXPECT_TRUE(negater.IsLocation(LOCATION_MZONE));
  }
}

TEST(FireKing, TheNegaterNeedsAnotherFireMonsterInHandOrFaceUp) {
  // One row for each kind of candidate. The rows marked as not offered each break one condition:
  // face-down, wrong attribute, or not a monster despite the FIRE attribute.
  struct Case {
    Plain fuel;
    Location where;
    Position position;
    bool offered;
  };
  for (auto [fuel, where, position, offered] :
       {Case{kFireBeast, LOCATION_HAND, POS_FACEUP, true},
        Case{kFireBeast, LOCATION_MZONE, POS_FACEUP_ATTACK, true},
        Case{kFireBeast, LOCATION_MZONE, POS_FACEDOWN_DEFENSE, false},
        Case{{.attribute = ATTRIBUTE_WATER}, LOCATION_HAND, POS_FACEUP, false},
        Case{
            {.type = TYPE_SPELL, .attribute = ATTRIBUTE_FIRE}, LOCATION_HAND, POS_FACEUP, false}}) {
    Board board;
    Card negater = board.Place(me, LOCATION_MZONE, kNegater);
    board.Place(me, where, fuel, {.position = position});
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
    if (offered) {
      // An offered negater keeps the opponent at 8000. In the other branch it must not come up at
      // all, and the same effect goes through for 8100.
      board.Activate(quick).Respond(negater).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8000);
    } else {
      board.Activate(quick).NeverOffering(negater).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8100);
    }
  }
}

TEST(FireKing, TheNegaterLeavesSpellsAloneAndServesOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kNegater);
  Card second = board.Place(me, LOCATION_MZONE, kNegater);
  // Two payments, so that fuel[1] remains after the first use. The second negater could then pay,
  // and what stops it is the limit by name.
  Group fuel = board.Fill(me, LOCATION_HAND, 2, kFireBeast);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100));
  board.Activate(spell).NeverOffering(first).NeverOffering(second).Resolve();
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(quick).Respond(first).Choose(fuel[0]).Resolve();
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(again).NeverOffering(first).NeverOffering(second).Resolve();
  // Traced through: the spell gives 100 for 8100, the first monster effect is negated, and the
  // last goes unanswered for 8200.
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
}

// Destroyed, it revives a FIRE beast with its effects negated, which the End Phase destroys.
TEST(FireKing, TheNegaterRevivesAFireBeastForTheTurn) {
  Board board;
  Card negater = board.Place(me, LOCATION_MZONE, kNegater);
  Card beast = board.Place(me, LOCATION_GRAVE, kFireBeast);
  board.Place(me, LOCATION_GRAVE, kNegater);  // one of its own name is not offered
  // The first decoy below has the right attribute and the wrong race, and the next the right race
  // and the wrong attribute, so the revival has to check both.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE, .race = RACE_FIEND});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND, .race = RACE_BEAST});
  board.Destroy(opponent, negater).Trigger(negater).Offering({beast}).Choose(beast).Resolve();
  // The checks below make sense only for a monster that was revived, so the test stops here if it
  // was not.
  ASSERT_TRUE(beast.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(beast.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
}

TEST(FireKing, TheRevivalMayBeDeclinedAndAnswersOnlyADestruction) {
  Board board;
  Card negater = board.Place(me, LOCATION_MZONE, kNegater);
  Card beast = board.Place(me, LOCATION_GRAVE, kFireBeast);
  // Declining leaves the beast in the graveyard, where it is still a legal target for the second
  // half. There the other negater is sent away without being destroyed, which must not set off the
  // revival.
  board.Destroy(opponent, negater).Decline(negater).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
  Card other = board.Place(me, LOCATION_MZONE, kNegater);
  board.SendToGrave(me, other).Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_GRAVE));
}

// A revived monster that has moved on keeps clear of the End Phase destruction when it returns.
TEST(FireKing, TheEndPhaseSparesARevivedMonsterThatLeftAndCameBack) {
  Board board;
  Card negater = board.Place(me, LOCATION_MZONE, kNegater);
  Card beast = board.Place(me, LOCATION_GRAVE, kFireBeast);
  board.Destroy(opponent, negater).Trigger(negater).Resolve();
  ASSERT_TRUE(beast.IsLocation(LOCATION_MZONE));
  // The same Card handle is used before and after the trip to the hand. The End Phase destruction
  // must follow the stay on the field that the revival began, and not just the card.
  board.SendToHand(me, beast).Resolve();
  board.SummonByEffect(beast).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
}

TEST(FireKing, ThePhoenixReturnsAtTheNextStandbyPhaseAndClearsTheField) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // No answer for the phoenix appears in this script or the next: the return is carried out
  // without asking the player.
  board.Destroy(opponent, phoenix).Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();  // through the opponent's Standby Phase
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_MZONE));
  // The sweep takes monsters on both sides but spares the phoenix, which is on the field by then.
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();  // it comes back once
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_MZONE));
}

// A Standby Phase that is skipped never starts: it returns at the next one that does.
TEST(FireKing, ThePhoenixWaitsOutASkippedStandbyPhase) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  // This covers the Standby Phase of the opponent's coming turn, the very one at which the phoenix
  // would otherwise return.
  Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  board.Destroy(opponent, phoenix).Resolve();
  board.EndTurn().Resolve();
  // The turn has passed to the opponent, so the phoenix is still in the graveyard because of the
  // skip and not because the turn failed to end.
  EXPECT_TRUE(Duel::IsTurnPlayer(opponent));
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_MZONE));
}

// The next Standby Phase that is played uses the return up, even where it could not be activated
// there: the phoenix does not come back in a later one.
TEST(FireKing, ThePhoenixKeptFromItsNextPlayedStandbyPhaseStaysInTheGraveyard) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  board.Destroy(opponent, phoenix).Resolve();
  // This bars my activations during the opponent's Standby Phase. Unlike a skipped phase, that one
  // is played, so it counts as the phoenix's chance.
  Effect lock = board.Affect(me, EFFECT_CANNOT_ACTIVATE, true);
  board.EndTurn().Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE));
  // The bar is lifted before my own Standby Phase. Nothing but the spent return can then keep the
  // phoenix in the graveyard.
  lock.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE));
}

TEST(FireKing, ThePhoenixGoneFromTheGraveyardByItsStandbyPhaseStaysGone) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  board.Destroy(opponent, phoenix).Resolve();
  // The phoenix is banished while its return is already under way. The return has to find it still
  // in the graveyard and must not fetch it from elsewhere.
  board.EndTurn().Meanwhile([&] { Duel::Remove(phoenix, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_REMOVED));
}

TEST(FireKing, ThePhoenixOtherwiseSummonedDestroysNothing) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_GRAVE, kPhoenix);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The sweep belongs to the phoenix's own return, so a summon by another effect leaves the
  // opponent's monster alone. Ending the turn then shows that no delayed return or sweep was set
  // up either.
  board.SummonByEffect(phoenix).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

// Destroyed in a Standby Phase, it waits for the next one.
TEST(FireKing, ThePhoenixDestroyedInAStandbyPhaseReturnsAtTheNextOne) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix);
  Card watcher = board.Place(opponent, LOCATION_MZONE, {.code = 0});
  // The destruction has to come from within the Standby Phase, and a forced trigger at that event
  // brings it about with no answer in the script. The count limit keeps it from answering the same
  // phase repeatedly.
  ForcedTrigger(watcher, LOCATION_MZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetCountLimit(1)
      .SetOperation([phoenix](const Call&) { Duel::Destroy(phoenix, REASON_EFFECT); })
      .Register();
  board.EndTurn().Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_MZONE));
}

TEST(FireKing, ThePhoenixDestroyedByBattleStaysAndMaySummonAFireKing) {
  Board board;
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix, {.position = POS_FACEUP_DEFENSE});
  Card wanted = board.Place(me, LOCATION_DECK, kFireKing);
  // Decoys in the deck: a card with the phoenix's own name, and a FIRE monster without the set
  // code. Neither may be offered.
  board.Place(me, LOCATION_DECK, kPhoenix);
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The attacker is the opponent's, so the turn has to pass before it can attack.
  board.EndTurn().Resolve();
  board.Attack(attacker, phoenix).Trigger(phoenix).By(me).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  // This leads into my Standby Phase. The phoenix stays in the graveyard because destruction by
  // battle does not set up the return.
  board.EndTurn().Resolve();
  EXPECT_TRUE(phoenix.IsLocation(LOCATION_GRAVE));
}

TEST(FireKing, ThePhoenixBattleSummonMayBeDeclined) {
  Board board({.turn_player = opponent});
  Card phoenix = board.Place(me, LOCATION_MZONE, kPhoenix, {.position = POS_FACEUP_DEFENSE});
  Card wanted = board.Place(me, LOCATION_DECK, kFireKing);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // A legal Fire King is in the deck, so it stays there because the player declined and not for
  // lack of a choice.
  board.Attack(attacker, phoenix).Decline(phoenix).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
}

TEST(FireKing, TheRiserDestroysAFireCardToSummonItselfInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  Card fuel = board.Place(me, LOCATION_HAND, kFireBeast);
  // The next two are no payment: one is WATER, the other a FIRE monster on the field but
  // face-down. That leaves the beast in the hand as the whole offer.
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_MZONE, kFireBeast, {.position = POS_FACEDOWN_DEFENSE});
  // The opponent's spell opens a chain in their own Main Phase, which gives the riser something to
  // respond to on a turn that is not mine.
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  board.Activate(spell).Respond(riser).Offering({fuel}).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE) && fuel.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_HAND, kRiser);
  // Fresh fuel is put in the hand first, so the refusal below cannot come from a missing payment.
  board.Place(me, LOCATION_HAND, kFireBeast);
  EXPECT_FALSE(board.CanActivate(second));  // once per turn by name
}

TEST(FireKing, TheRiserWaitsOutTheBattlePhase) {
  Board board;
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  board.Place(me, LOCATION_HAND, kFireBeast);
  // The same hand is asked about before and after the change of phase, so the phase alone accounts
  // for the two answers.
  EXPECT_TRUE(board.CanActivate(riser));
  board.ToBattlePhase().Resolve();
  EXPECT_FALSE(board.CanActivate(riser));
}

// With every Main Monster Zone taken, only a FIRE monster there makes room.
TEST(FireKing, TheRiserWithNoRoomDestroysOnlyAMonsterThatFreesAZone) {
  Board board;
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  Card held = board.Place(me, LOCATION_HAND, kFireBeast);
  board.Fill(me, LOCATION_MZONE, 5);
  // The hand holds a FIRE monster, but destroying it would free no zone, and none of the five on
  // the field is FIRE.
  EXPECT_FALSE(board.CanActivate(riser));
  Board other;
  Card riser2 = other.Place(me, LOCATION_HAND, kRiser);
  other.Place(me, LOCATION_HAND, kFireBeast);
  // Four fillers and one FIRE monster also fill the zones, but now one card there can pay. The
  // beast in the hand must be left out of the offer even though it is FIRE.
  other.Fill(me, LOCATION_MZONE, 4);
  Card standing = other.Place(me, LOCATION_MZONE, kFireBeast);
  other.Activate(riser2).Offering({standing}).Resolve();
  EXPECT_TRUE(riser2.IsLocation(LOCATION_MZONE) && standing.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
}

TEST(FireKing, TheRiserStaysInHandWhenItsFuelIsGoneByResolution) {
  Board board;
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  Card fuel = board.Place(me, LOCATION_HAND, kFireBeast);
  // The payment leaves before the riser resolves, so nothing is destroyed. The summon depends on
  // that destruction and must not happen either.
  board.Activate(riser).Meanwhile([&] { Duel::SendtoGrave(fuel, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_HAND));
}

TEST(FireKing, TheRiserDestroyedSummonsAFireKingAndMayDestroyACard) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  Card king = board.Place(me, LOCATION_GRAVE, kFireKing);
  // A riser and a FIRE beast without the set code lie next to the king. Offering({king}) rules out
  // both the card's own name and a match by attribute alone.
  board.Place(me, LOCATION_GRAVE, kRiser);
  board.Place(me, LOCATION_GRAVE, kFireBeast);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Two separate steps follow the trigger: the summon, then an optional destruction that Yes
  // accepts and Choose aims.
  board.Destroy(opponent, riser)
      .Trigger(riser)
      .By(me)
      .Offering({king})
      .Yes()
      .Choose(theirs)
      .Resolve();
  EXPECT_TRUE(king.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_GRAVE));
  Card another = board.Place(me, LOCATION_MZONE, kRiser);
  board.Place(me, LOCATION_HAND, kFireKing);
  board.Destroy(opponent, another).NeverOffering(another).Resolve();  // once per turn by name
}

TEST(FireKing, TheRiserFollowUpMayBeRefused) {
  Board board;
  Card riser = board.Place(me, LOCATION_MZONE, kRiser);
  // This time the king comes from the hand, where the test above took it from the graveyard.
  // Saying No must still leave the summon in place.
  Card king = board.Place(me, LOCATION_HAND, kFireKing);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, riser).Trigger(riser).By(me).No().Resolve();
  EXPECT_TRUE(king.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_MZONE));
}

TEST(FireKing, TheFiendWeakensAnOpponentsMonsterWhenDestroyed) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(me, LOCATION_MZONE, {.attack = 2000});  // not mine to target
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, fiend)
      .Trigger(fiend)
      .By(me)
      .Offering({theirs})
      .Respond(watcher)
      .Resolve();
  // The loss is 400, from 2000 to 1600, and it ends with the turn, so the last check must read
  // 2000 again.
  EXPECT_EQ(theirs.GetAttack(), 1600);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // it targets
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetAttack(), 2000);
}

TEST(FireKing, TheFiendLeftBanishedOrDeclinedWeakensNothing) {
  Board board;
  Card fiend = board.Place(me, LOCATION_MZONE, kFiend);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Destroy(opponent, fiend).Decline(fiend).Resolve();
  Card banished = board.Place(me, LOCATION_MZONE, kFiend);
  // The redirect sends the destroyed card out of the duel instead of to the graveyard. Destruction
  // alone is therefore not enough to offer the trigger.
  board.Affect(banished, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED);
  board.Destroy(opponent, banished).NeverOffering(banished).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 2000);
}

TEST(FireKing, TheFiendFollowsAFiendTunerAndWeakensOncePerTurnWhenSummoned) {
  Board board;
  Card fiend = board.Place(me, LOCATION_HAND, kFiend);
  Card second = board.Place(me, LOCATION_HAND, kFiend);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // No Tuner is on the field yet, so this refusal and the activation further down differ by the
  // cards placed in between.
  EXPECT_FALSE(board.CanActivate(fiend));
  Card tuner =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_TUNER, .race = RACE_FIEND});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_MONSTER | TYPE_TUNER},
              {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(fiend).Trigger(fiend).Resolve();
  EXPECT_TRUE(fiend.IsLocation(LOCATION_MZONE));
  // The summon takes off 600, from 2000 to 1400. A second use would show as 800, so the same
  // figure at the end proves that the other copy added nothing.
  EXPECT_EQ(theirs.GetAttack(), 1400);
  EXPECT_FALSE(board.CanActivate(second));
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1400);
  (void)tuner;
}

TEST(FireKing, TheFiendNeedsItsTunerToBeAFaceUpFiend) {
  // Each row drops one of the three conditions: the Fiend race, the Tuner type, or being face-up.
  for (auto [plain, position] :
       {std::pair(Plain{.type = TYPE_MONSTER | TYPE_TUNER}, POS_FACEUP_ATTACK),
        {Plain{.race = RACE_FIEND}, POS_FACEUP_ATTACK},
        {Plain{.type = TYPE_MONSTER | TYPE_TUNER, .race = RACE_FIEND}, POS_FACEDOWN_DEFENSE}}) {
    Board board;
    Card fiend = board.Place(me, LOCATION_HAND, kFiend);
    board.Place(me, LOCATION_MZONE, plain, {.position = position});
    // The opponent gets the same monster face-up. In the last row that is a face-up Fiend Tuner,
    // so the refusal there also shows that the Tuner must be on my side.
    board.Place(opponent, LOCATION_MZONE, plain, {.position = POS_FACEUP_ATTACK});
    EXPECT_FALSE(board.CanActivate(fiend));
  }
}

}  // namespace
