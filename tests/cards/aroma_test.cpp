/*
 * Checks the Aroma cards, whose effects turn on Life Points: gaining them, leading or trailing
 * with them, or paying them. Each test sets up a Board, adjusts Life Points where a lead matters,
 * plays an effect with its choices named in order, and reads back totals and locations. Triggers
 * that answer a gain are started by a small effect that calls Duel::Recover, once for the opponent
 * where the wrong player must be ruled out. Leads are tested at the boundary, such as 8001 against
 * 8000. Later sections also inspect what an effect declares before it resolves.
 */
#include "board.h"

namespace {

constexpr Passcode kBloom = 12804701;
constexpr Passcode kSprout = 14169843;
constexpr Passcode kGarden = 15177750;
constexpr Passcode kHealer = 16759958;
constexpr Passcode kLink = 21200905;
constexpr Passcode kHidden = 21452275;
constexpr Passcode kSeed = 24689197;
constexpr Passcode kPlanter = 25861589;
constexpr Passcode kJudge = 28265983;
constexpr Passcode kWelcome = 29189613;
constexpr Passcode kOtherPlaced = 92266279;
constexpr Passcode kWaiver = 74936480;

const Plain kMember = {.setcodes = {SET_AROMA}, .race = RACE_PLANT};
// A Plant without the setcode, used where an effect must tell an Aroma card from a mere Plant.
const Plain kPlant = {.race = RACE_PLANT};

// With code 0 no name is fixed by the caller; a fixed code is passed where two cards must share
// one name.
Plain Member(int attack, Passcode code = 0) {
  return {.code = code, .setcodes = {SET_AROMA}, .race = RACE_PLANT, .attack = attack};
}

// Writes both totals directly, so no gain or payment takes place that a trigger could answer.
void SetLP(int mine, int theirs) {
  Duel::SetLP(me, mine);
  Duel::SetLP(opponent, theirs);
}

// ---- Life Points by names, and the revival from the Graveyard

TEST(Aroma, TheTrapGainsAThousandForEachDifferentNameThenItsGraveyardUseWaits) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kBloom);
  board.Place(me, LOCATION_MZONE, Member(1000, 900201));
  board.Place(me, LOCATION_MZONE, Member(1000, 900201));
  board.Place(me, LOCATION_MZONE, Member(1000));
  // Facedown, so it adds no name. The face-up cards give two names, 900201 twice and one other,
  // hence 8000 + 2000 = 10000.
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 10000);
  // This copy never was on the field this turn, yet it must wait just as the used card does.
  Card copy = board.Place(me, LOCATION_GRAVE, kBloom);
  Card revived = board.Place(me, LOCATION_GRAVE, kMember);
  EXPECT_FALSE(board.CanActivate(card) || board.CanActivate(copy));
  board.EndTurn().Resolve();
  // Two turn ends lead back to your own turn, when the Graveyard effect is usable again.
  board.EndTurn().Resolve();
  board.Activate(copy).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  // A successful revival adds 500 to the 10000 from before.
  EXPECT_EQ(Duel::GetLP(me), 10500);
  board.Destroy(opponent, revived).Resolve();
  // Destruction would normally lead to the Graveyard; a monster revived this way is banished when
  // it leaves the field.
  EXPECT_TRUE(revived.IsLocation(LOCATION_REMOVED));
}

TEST(Aroma, TheRevivalNeedsAZoneOfYours) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kBloom);
  board.Place(me, LOCATION_GRAVE, kMember);
  // The Aroma monster in the Graveyard is a proper target, so the five filled zones are what
  // forbids the effect.
  board.Fill(me, LOCATION_MZONE, 5);
  EXPECT_FALSE(board.CanActivate(card));
}

// The revival's target test asks what its probe does: an Aroma of your Graveyard, and a free zone.
TEST(Aroma, TheRevivalsTargetTestAsksForAnAromaOfYoursAndAZone) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kBloom);
  Card revived = board.Place(me, LOCATION_GRAVE, kMember);
  Card other = board.Place(me, LOCATION_GRAVE, kMember);
  Card plant = board.Place(me, LOCATION_GRAVE, kPlant);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, kMember);
  board.Activate(card)
      .Choose(revived)
      .Inspect([&] {
        // Chain link 1 is the revival itself. The test must accept a card other than the one
        // chosen, which shows that it judges the card and not the choice.
        EXPECT_TRUE(Duel::CheckChainTarget(1, other));
        EXPECT_FALSE(Duel::CheckChainTarget(1, plant));
        EXPECT_FALSE(Duel::CheckChainTarget(1, theirs));
        // Filling the zones while the effect waits turns the same target from valid to invalid,
        // and it also makes the revival fail at resolution.
        board.Fill(me, LOCATION_MZONE, 5);
        EXPECT_FALSE(Duel::CheckChainTarget(1, other));
      })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE));
}

TEST(Aroma, ARevivalThatFailsGainsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kBloom);
  Card revived = board.Place(me, LOCATION_GRAVE, kMember);
  board.Activate(card)
      .Meanwhile([&] { Duel::Remove(revived, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  // The 500 Life Points depend on the summon, so banishing the target first leaves the total at
  // 8000.
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// ---- The Tuner Plant

TEST(Aroma, TheTunerPlantSummonsItselfOnlyWithALifePointLead) {
  // The lead must be strict: 8001 against 8000 is enough and a tie is not.
  for (auto [mine, offered] : {std::pair(8001, true), {8000, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kSprout);
    SetLP(mine, 8000);
    // ASSERT stops the test on a mismatch, before an activation that the Board was not expected to
    // allow.
    ASSERT_EQ(board.CanActivate(card), offered);
    if (offered) board.Activate(card).Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_MZONE), offered);
  }
}

TEST(Aroma, YourLifePointGainMakesAPlantOnEitherFieldATuner) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSprout);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kPlant);
  // A Plant that is already a Tuner and, below, a monster that is no Plant. Neither qualifies, so
  // the opponent's Plant is taken without a named choice.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER, .race = RACE_PLANT});
  board.Place(me, LOCATION_MZONE);
  board.Do(opponent, [](const Call&) { Duel::Recover(opponent, 100, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(theirs.IsType(TYPE_TUNER)) << "the opponent's gain";
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Forced(card).Resolve();
  EXPECT_TRUE(theirs.IsType(TYPE_TUNER));
  board.EndTurn().Resolve();
  // The change lasts for the turn alone.
  EXPECT_FALSE(theirs.IsType(TYPE_TUNER));
}

TEST(Aroma, APlantTurnedFacedownInAnswerStaysANonTuner) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSprout);
  Card plant = board.Place(me, LOCATION_MZONE, kPlant);
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); })
      .Forced(card)
      .Meanwhile([&] { Duel::ChangePosition(plant, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again first, so that the check reads the monster's visible type and not that of
  // a facedown card.
  board.ChangePosition(opponent, plant, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(plant.IsType(TYPE_TUNER));
}

TEST(Aroma, TheTunerTriggerIsForcedEvenWithNoPlantAndOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSprout);
  // With no Plant but the Tuner itself there is nothing to change, but the trigger still has to
  // start and uses up the turn.
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Forced(card).Resolve();
  Card plant = board.Place(me, LOCATION_MZONE, kPlant);
  // No Forced call this time: the second gain starts nothing although a suitable Plant has
  // arrived.
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(plant.IsType(TYPE_TUNER));
}

TEST(Aroma, TheTunerPlantSentToTheGraveyardMidEffectStillGains) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kSprout);
  Card after = board.Place(opponent, LOCATION_HAND);
  // Another card is handled after the Plant is sent, within the same effect, so the sending is not
  // the last thing to happen. The optional trigger must be offered all the same.
  board.SendToGraveAmidEffect(opponent, card, after).Trigger(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8500);
}

TEST(Aroma, SentToTheGraveyardTheTunerPlantMayGainLifePointsOncePerTurn) {
  for (bool taken : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, kSprout);
    Card copy = board.Place(me, LOCATION_MZONE, kSprout);
    // The opponent destroys the card, but the trigger is yours, so By(me) passes the answer to
    // you.
    Play play = board.Destroy(opponent, card).By(me);
    (taken ? play.Trigger(card) : play.Decline(card)).Resolve();
    EXPECT_EQ(Duel::GetLP(me), taken ? 8500 : 8000);
    Play again = board.Destroy(opponent, copy).By(me);
    (taken ? again : again.Trigger(copy)).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8500);
  }
}

// ---- The lasting Trap of three effects

TEST(Aroma, TheGardenSendsAFaceupPlantForLifePointsAndThenRests) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  // A facedown Plant, and beside it a face-up monster that is no Plant, do not make the first
  // option usable.
  Card hidden = board.Place(me, LOCATION_MZONE, kPlant, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(card, 1));
  Card plant = board.Place(me, LOCATION_MZONE, kPlant);
  board.Activate(card, 1).Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_GRAVE) && hidden.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8500);
  // A new Plant would allow option 1 again, so its refusal shows that the turn's use is spent.
  board.Place(me, LOCATION_MZONE, kPlant);
  EXPECT_FALSE(board.CanActivate(card, 1) || board.CanActivate(card, 2) ||
               board.CanActivate(card, 3));
  // The opponent has to be told which option was picked.
  EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(kGarden, 1)));
}

TEST(Aroma, TheGardenShufflesAPlantBackEvenIntoTheExtraDeck) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  Card fusion = board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION, .race = RACE_PLANT});
  board.Activate(card, 2).Resolve();
  // A Fusion Monster shuffled back goes to the Extra Deck and not the main Deck, and that still
  // counts for the 500 Life Points.
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_EQ(Duel::GetLP(me), 8500);
}

TEST(Aroma, TheGardenRevivesAnAromaMonsterForAThousand) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  board.Place(me, LOCATION_GRAVE, kPlant);
  // A Plant outside the archetype is no candidate for the revival.
  EXPECT_FALSE(board.CanActivate(card, 3));
  Card member = board.Place(me, LOCATION_GRAVE, kMember);
  board.Activate(card, 3).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_MZONE));
  // Here the Garden charges Life Points where its other two options grant them: 8000 - 1000 =
  // 7000.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.Place(me, LOCATION_GRAVE, kMember);
  EXPECT_FALSE(board.CanActivate(card, 3));
}

// ---- The monsters that gain from the Graveyard and return to it

TEST(Aroma, TheGardenRevivesNothingOnceYourLastZoneIsTaken) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
  board.Place(me, LOCATION_GRAVE, kMember);
  board.Place(me, LOCATION_GRAVE, kMember);
  board.Fill(me, LOCATION_MZONE, 4);
  Card last = board.Place(me, LOCATION_HAND);
  // Four zones are filled and this summon takes the fifth while the effect waits, so both Aroma
  // monsters must remain in the Graveyard.
  board.Activate(card, 3).Meanwhile([&] { Duel::SpecialSummon(last, me); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);
}

TEST(Aroma, DiscardedTheHealerGainsTheAttackOfAnAromaCardInTheGraveyard) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_HAND, kHealer);
  board.Place(me, LOCATION_GRAVE, Member(0));
  // The highest Attack in the Graveyard lies on a card that is not Aroma, so taking the best value
  // there would give 11000 instead of 9300.
  board.Place(me, LOCATION_GRAVE, {.attack = 3000});
  Card target = board.Place(me, LOCATION_GRAVE, Member(1300));
  Card copy = board.Place(me, LOCATION_HAND, kHealer);
  board.Activate(card).Choose({target}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  // The gain is the target's own Attack: 8000 + 1300 = 9300.
  EXPECT_EQ(Duel::GetLP(me), 9300);
  // The target is still in the Graveyard, so the copy is refused by the turn limit and not for
  // lack of a target.
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Aroma, TheHealerReturnsWithALeadAndAnAromaMonsterAndIsBanishedLater) {
  struct Case {
    const char* what;
    int lp;
    bool member;
    bool offered;
  };
  // One row satisfies both conditions; the others drop the lead or the Aroma monster while keeping
  // the rest.
  for (auto [what, lp, member, offered] : {Case{"both", 8001, true, true},
                                           {"equal Life Points", 8000, true, false},
                                           {"no Aroma monster", 8001, false, false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kHealer);
    board.Place(me, LOCATION_MZONE, member ? kMember : kPlant);
    SetLP(lp, 8000);
    ASSERT_EQ(board.CanActivate(card), offered);
    if (!offered) continue;
    // Placed after the first check, with the lead and the Aroma monster unchanged, so the refusal
    // below comes from the shared turn limit.
    Card copy = board.Place(me, LOCATION_GRAVE, kHealer);
    board.Activate(card).Resolve();
    EXPECT_FALSE(board.CanActivate(copy));
    board.Destroy(opponent, card).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  }
}

TEST(Aroma, TheHealerThatLeftTheGraveyardDoesNotReturn) {
  Board board;
  Card card = board.Place(me, LOCATION_GRAVE, kHealer);
  board.Place(me, LOCATION_MZONE, kMember);
  SetLP(8001, 8000);
  board.Activate(card)
      .Meanwhile([&] { Duel::SendtoDeck(card, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_DECK));
}

// ---- The Link Plant

TEST(Aroma, WithALeadTheLinkPlantAndThePlantsItPointsToSurviveBattle) {
  for (int lp : {8001, 8000}) {
    SCOPED_TRACE(lp);
    Board board({.turn_player = opponent});
    Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
    // With 0 Attack against 2500 the Plant would lose the battle. It stands in the zone next to
    // the Link Plant, where the protection reaches it.
    Card plant =
        board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .attack = 0}, {.sequence = 2});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
    SetLP(lp, 8000);
    board.Attack(attacker, plant).Resolve();
    // At 8001 the Plant survives, while at an equal 8000 it is destroyed.
    EXPECT_EQ(plant.IsOnField(), lp > 8000);
    EXPECT_TRUE(link.IsOnField());
  }
}

// Plants and Insects are tried with the same number of materials, so only the race can decide
// whether the Link Summon is possible.
TEST(Aroma, TheLinkPlantIsMadeOfTwoPlants) {
  for (Race race : {RACE_PLANT, RACE_INSECT}) {
    SCOPED_TRACE(race);
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    board.Place(me, LOCATION_MZONE, {.race = race});
    board.Place(me, LOCATION_MZONE, {.race = race});
    EXPECT_EQ(board.CanSpecialSummon(link), race == RACE_PLANT);
  }
}

TEST(Aroma, TheLinkPlantTributesANeighbourForAPlantInDefense) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 1});
  // With the link in sequence 1, the monsters here and in sequences 2 to 4 fill all five zones.
  // The summon has room only because the tribute frees one.
  Card neighbour = board.Place(me, LOCATION_MZONE, {}, {.sequence = 0});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 3});
  board.Place(me, LOCATION_MZONE, {}, {.sequence = 4});
  board.Place(me, LOCATION_DECK);
  // A second Plant makes the Deck pick a real choice, and it remains afterwards so that the final
  // refusal shows the turn limit.
  board.Place(me, LOCATION_DECK, kPlant);
  Card plant = board.Place(me, LOCATION_DECK, kPlant);
  board.Activate(link).Choose({neighbour}).Choose({plant}).Resolve();
  EXPECT_TRUE(neighbour.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(plant.IsLocation(LOCATION_MZONE) && plant.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(plant.IsControler(me));
  EXPECT_FALSE(board.CanActivate(link));
}

TEST(Aroma, YourLifePointGainMakesTheLinkPlantSearchAPlantOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_DECK);
  Card plant = board.Place(me, LOCATION_DECK, kPlant);
  board.Place(me, LOCATION_DECK, kPlant);
  // The opponent's gain names no trigger, so the Link Plant must stay silent.
  board.Do(opponent, [](const Call&) { Duel::Recover(opponent, 100, REASON_EFFECT); }).Resolve();
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); })
      .Forced(link)
      .Choose({plant})
      .Resolve();
  EXPECT_TRUE(plant.IsLocation(LOCATION_HAND));
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Resolve();
  // A Plant is still in the Deck, so a second search would have raised the hand to two cards.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
}

// What is summoned or searched at resolution is declared for no player, whoever uses the card:
// here its user is the opponent.
TEST(Aroma, TheGardenAndLinkPlantDeclareWhatTheyChooseForNoPlayer) {
  auto from = [](Category category) {
    // The inner lambda copies the category, because it runs after the outer call has returned and
    // a reference would dangle.
    return [=] { ExpectDeclaredFrom(0, category, 1, PLAYER_0, LOCATION_DECK); };
  };
  {
    SCOPED_TRACE("the garden's revival");
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_SZONE, kGarden, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_GRAVE, kMember);
    board.Activate(card, 3)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Link Plant's summon");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_MZONE, kLink, {.sequence = 1});
    Card neighbour = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 0});
    board.Place(opponent, LOCATION_DECK, kPlant);
    board.Activate(link).Choose({neighbour}).Inspect(from(CATEGORY_SPECIAL_SUMMON)).Resolve();
  }
  {
    SCOPED_TRACE("the Link Plant's search");
    Board board({.turn_player = opponent});
    Card link = board.Place(opponent, LOCATION_MZONE, kLink);
    board.Place(opponent, LOCATION_DECK, kPlant);
    board.Do(opponent, [](const Call&) { Duel::Recover(opponent, 100, REASON_EFFECT); })
        .Forced(link)
        .Inspect(from(CATEGORY_TOHAND))
        .Resolve();
  }
}

// ---- The monster that gains only once flipped

TEST(Aroma, OnlyOnceFlippedTheHiddenPlantSurvivesBattleAndGainsInEachEndPhase) {
  for (bool flipped : {true, false}) {
    SCOPED_TRACE(flipped);
    Board board;
    // In the flipped round the card starts facedown and is turned up by Reposition. In the other
    // it is face-up from the start, which must not count as having been flipped.
    Card card = board.Place(me, LOCATION_MZONE, kHidden,
                            {.position = flipped ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    if (flipped) board.Reposition(card).Resolve();
    // Ending your turn passes through the End Phase, where the gain is due, and then gives the
    // opponent the turn for the attack.
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(me), flipped ? 8500 : 8000);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.Attack(attacker, card).Resolve();
    // 3000 Attack is enough to destroy the card when it was never flipped.
    EXPECT_EQ(card.IsOnField(), flipped);
  }
}

// ---- The monster that calls another from the Deck

TEST(Aroma, DiscardedTheSeedGainsHalfAnAromaMonstersAttackRoundedUp) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSeed);
  // The facedown Aroma monster and, below, a stronger monster outside the archetype are not what
  // the Seed is aimed at.
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.attack = 3000});
  Card target = board.Place(me, LOCATION_MZONE, Member(1501));
  // A second Aroma monster to choose, so the gain must follow the one that was picked.
  board.Place(me, LOCATION_MZONE, Member(1000));
  Card copy = board.Place(me, LOCATION_HAND, kSeed);
  board.Activate(card).Choose({target}).Resolve();
  // The odd value shows the rounding: half of 1501 is 750.5, which becomes 751, and 8000 + 751 =
  // 8751.
  EXPECT_EQ(Duel::GetLP(me), 8751);
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Aroma, TheSeedNeedsAnAromaMonsterOfYoursThatStaysFaceup) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSeed);
  // An Aroma monster on the opponent's field is not enough to activate the Seed.
  board.Place(opponent, LOCATION_MZONE, Member(1500));
  EXPECT_FALSE(board.CanActivate(card));
  Card mine = board.Place(me, LOCATION_MZONE, Member(1500));
  board.Activate(card)
      .Meanwhile([&] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The target turned facedown while the effect waited, so the 750 Life Points it was worth are
  // not gained.
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Aroma, SummonedTheSeedCallsANonTunerAromaMonsterAndLocksOutOtherThanPlants) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSeed);
  Card copy = board.Place(me, LOCATION_HAND, kSeed);
  board.Place(me, LOCATION_DECK, kSeed);  // a Tuner
  // The one Aroma monster in the Deck that is no Tuner, so it is found without a named choice.
  Card wanted = board.Place(me, LOCATION_DECK, kMember);
  board.Summon(card).Trigger(card).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  // The lock is read by asking whether a fresh card could be Special Summoned. A default monster
  // is refused and a Plant allowed.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kPlant)));
  board.Place(me, LOCATION_DECK, kMember);
  board.SummonByEffect(copy).Resolve();  // its trigger is used up for the turn
  // The count is the first Seed, the monster it called and the copy. A second call would have made
  // four.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
}

TEST(Aroma, TheSeedLocksEvenWhenItFindsNothing) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kSeed);
  Card wanted = board.Place(me, LOCATION_DECK, kMember);
  board.Summon(card)
      .Trigger(card)
      .Meanwhile([&] { Duel::SendtoGrave(wanted, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

// ---- The Quick-Play Spell that places and fuses

TEST(Aroma, ThePlanterPlacesANamedLastingCardAfterADiscard) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kPlanter);
  Card discarded = board.Place(me, LOCATION_HAND);
  Card placed = board.Place(me, LOCATION_DECK, kJudge);
  // One card can be discarded and one placed, so no choice is named.
  board.Activate(card).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(placed.IsLocation(LOCATION_SZONE) && placed.IsFaceup());
}

TEST(Aroma, ThePlanterCannotDiscardTheLastPlaceableCard) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kPlanter);
  // The only discard is also the only card that could be placed. Paying with it would leave
  // nothing to place, so the activation is refused.
  board.Place(me, LOCATION_HAND, kOtherPlaced);
  EXPECT_FALSE(board.CanActivate(card));
  // Now the hand card can be discarded and the Garden placed from the Deck.
  board.Place(me, LOCATION_DECK, kGarden);
  EXPECT_TRUE(board.CanActivate(card));
}

TEST(Aroma, ThePlanterPlacesNothingOnceItsLastZoneIsTaken) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kPlanter);
  // The Planter holds one zone and these cards three more. Setting the taker while the effect
  // waits fills the fifth, so the card to place stays in the Deck.
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card discarded = board.Place(me, LOCATION_HAND);
  Card taker = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card placed = board.Place(me, LOCATION_DECK, kJudge);
  board.Place(me, LOCATION_DECK, kGarden);
  board.Activate(card).Choose({discarded}).Meanwhile([&] { Duel::SSet(me, taker); }).Resolve();
  EXPECT_TRUE(taker.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(placed.IsLocation(LOCATION_DECK));
}

TEST(Aroma, FromTheHandThePlanterNeedsTwoFreeZones) {
  // The Spell itself takes one zone and the placed card another. With three taken two remain,
  // which suffices; with four taken just one is left.
  for (int taken : {3, 4}) {
    SCOPED_TRACE(taken);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, kPlanter);
    board.Place(me, LOCATION_HAND);
    board.Place(me, LOCATION_DECK, kJudge);
    board.Fill(me, LOCATION_SZONE, taken, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    EXPECT_EQ(board.CanActivate(card), taken == 3);
  }
}

TEST(Aroma, ThePlanterFusesFromTheGraveyardWithGraveyardPlantsOnlyWithALead) {
  for (int lp : {8001, 8000}) {
    SCOPED_TRACE(lp);
    Board board;
    Card card = board.Place(me, LOCATION_GRAVE, kPlanter);
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_PLANT});
    Card fiend = board.Place(me, LOCATION_HAND, {.race = RACE_FIEND});
    Card plant = board.Place(me, LOCATION_GRAVE, kPlant);
    // The recipe names the two cards by code, so the Fusion needs exactly this Fiend and this
    // Plant.
    Fusion::AddProcMix(fusion, {fiend.GetCode(), plant.GetCode()});
    SetLP(lp, 8000);
    ASSERT_EQ(board.CanActivate(card), lp > 8000);
    // Equal Life Points end the round here, after the refusal has been checked.
    if (lp == 8000) continue;
    board.Activate(card).Choose({fiend, plant}).Resolve();
    EXPECT_TRUE(fiend.IsLocation(LOCATION_REMOVED) && plant.IsLocation(LOCATION_REMOVED));
    // Activated from the Graveyard, the Planter ends up banished as well, next to the materials.
    EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
    Card copy = board.Place(me, LOCATION_GRAVE, kPlanter);
    Card again = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_PLANT});
    Fusion::AddProcMix(again, {fiend.GetCode(), plant.GetCode()});
    // New cards with the same codes satisfy the recipe, and a second Fusion Monster is ready. The
    // copy is therefore refused by the turn limit and not for lack of materials.
    board.Place(me, LOCATION_HAND, {.code = fiend.GetCode(), .race = RACE_FIEND});
    board.Place(me, LOCATION_HAND, {.code = plant.GetCode(), .race = RACE_PLANT});
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

// ---- The lasting cards

TEST(Aroma, YourLifePointGainDestroysAnOpponentsMonsterOncePerTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kJudge, {.position = POS_FACEUP});
  Card first = board.Place(opponent, LOCATION_MZONE);
  // The Judge must not answer the opponent's gain, so no trigger is named.
  board.Do(opponent, [](const Call&) { Duel::Recover(opponent, 100, REASON_EFFECT); }).Resolve();
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Forced(card).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Resolve();
  // The second gain in the same turn finds a face-up target but no trigger left.
  EXPECT_TRUE(second.IsOnField());
}

TEST(Aroma, TheLifePointTriggerIsSpentEvenWithNothingToDestroy) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kJudge, {.position = POS_FACEUP});
  // A facedown monster cannot be destroyed by this effect, so the forced trigger resolves without
  // result and is still used up.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Forced(card).Resolve();
  Card later = board.Place(opponent, LOCATION_MZONE);
  board.Do(me, [](const Call&) { Duel::Recover(me, 100, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(later.IsOnField());
}

TEST(Aroma, TheWholeLeadIsPaidToDestroyMonstersWithinIt) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kJudge, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kMember);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card none = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Place(opponent, LOCATION_MZONE, {.attack = 3300});
  // The payment is the full lead, 11200 - 8000 = 3200. The chosen monsters have 2000 and 0 Attack,
  // which lies within it, while the one with 3300 exceeds it.
  SetLP(11200, 8000);
  board.Activate(card, 4).Choose({strong, none}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(strong.IsLocation(LOCATION_GRAVE) && none.IsLocation(LOCATION_GRAVE));
  // This monster was not chosen, so it must survive although its Attack is below the amount paid.
  EXPECT_TRUE(weak.IsOnField());
}

TEST(Aroma, ThePaidDestructionIsOncePerTurnAndNeedsItsCardToStay) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kJudge, {.position = POS_FACEUP});
  board.Place(me, LOCATION_MZONE, kMember);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  SetLP(11000, 8000);
  board.Activate(card, 4).Meanwhile([&] { Duel::Destroy(card, REASON_EFFECT); }).Resolve();
  // The 3000 is a cost, paid at activation, so losing the Judge before resolution does not give it
  // back.
  EXPECT_EQ(Duel::GetLP(me), 8000) << "paid all the same";
  EXPECT_TRUE(theirs.IsOnField());
  Card copy = board.Place(me, LOCATION_SZONE, kJudge, {.position = POS_FACEUP});
  // The lead is restored and the other conditions still hold, so the copy is refused because the
  // effect was used this turn.
  SetLP(11000, 8000);
  EXPECT_FALSE(board.CanActivate(copy, 4));
}

TEST(Aroma, ThePaidDestructionNeedsALeadOfThreeThousandAndAnAromaMonster) {
  struct Case {
    int lp;
    bool member;
    bool offered;
  };
  // A lead of exactly 3000 is enough and 2999 is not; the last row keeps the lead and removes the
  // Aroma monster.
  for (auto [lp, member, offered] :
       {Case{11000, true, true}, {10999, true, false}, {11000, false, false}}) {
    SCOPED_TRACE(lp);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kJudge, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, member ? kMember : kPlant);
    board.Place(opponent, LOCATION_MZONE);
    SetLP(lp, 8000);
    EXPECT_EQ(board.CanActivate(card, 4), offered);
  }
}

TEST(Aroma, AChangedCostOfNothingForbidsThePaidDestruction) {
  struct Case {
    const char* what;
    Callback value;
    bool offered;
  };
  // The lead is 3000 in every round. Left unchanged, that cost can be paid; changed to 0 or halved
  // to 1500, it must block the activation.
  for (auto [what, value, offered] :
       {Case{"made 0", 0, false},
        {"unchanged", Callback([](Effect, Effect, Player, int amount) { return amount; }), true},
        {"halved", Callback([](Effect, Effect, Player, int amount) { return amount / 2; }),
         false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, kJudge, {.position = POS_FACEUP});
    board.Place(me, LOCATION_MZONE, kMember);
    board.Place(opponent, LOCATION_MZONE);
    SetLP(11000, 8000);
    // The change has to be in force before the check, because it bears on whether the cost can be
    // paid.
    board.Affect(me, EFFECT_LPCOST_CHANGE, value);
    EXPECT_EQ(board.CanActivate(card, 4), offered);
  }
}

TEST(Aroma, TheWelcomeGainsOnceWhenYouSummonAnAromaMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kWelcome, {.position = POS_FACEUP});
  // An Aroma monster on the opponent's side and a Plant of yours outside the archetype each miss
  // one condition, so the total stays at 8000.
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND, kMember)).Resolve();
  board.Summon(board.Place(me, LOCATION_HAND, kPlant)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  Card member = board.Place(me, LOCATION_HAND, kMember), after = board.Place(me, LOCATION_HAND);
  // Something else follows the summon within the same effect, and the optional trigger must be
  // offered even so.
  board.SummonAmidEffect(member, after).Trigger(card).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
  // A second fitting summon in the turn brings no offer and no further 1000.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMember)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 9000);
}

TEST(Aroma, TheWelcomeCallsOnlyOnceATurn) {
  Board board({.turn_player = opponent});
  Card card = board.Place(me, LOCATION_SZONE, kWelcome, {.position = POS_FACEUP});
  Card called = board.Place(me, LOCATION_DECK, Member(0));
  // Another candidate stays in the Deck, so a second call would be possible if the turn limit did
  // not stop it.
  board.Place(me, LOCATION_DECK, Member(0));
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  SetLP(7000, 8000);
  // The called monster is itself an Aroma summon, so the Welcome's other effect is offered and
  // declined. The new monster also changes the field under attack, and the opponent answers No to
  // going on.
  board.Attack(first).Trigger(card).Choose({called}).Decline(card).By(opponent).No().Resolve();
  board.Attack(second, Duel::GetFieldCard(me, LOCATION_MZONE, 0)).Resolve();
  // The second attack must not call another monster, which would make two here.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(Aroma, TheWelcomeGainsNothingOnceItHasLeft) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kWelcome, {.position = POS_FACEUP});
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kMember))
      .Trigger(card)
      .Meanwhile([&] { Duel::Destroy(card, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Aroma, TrailingInLifePointsTheWelcomeCallsAnAromaMonsterWhenTheOpponentAttacks) {
  // Trailing must be strict as well: 7999 against 8000 lets the Welcome answer, and a tie does
  // not.
  for (int lp : {7999, 8000}) {
    SCOPED_TRACE(lp);
    Board board({.turn_player = opponent});
    Card card = board.Place(me, LOCATION_SZONE, kWelcome, {.position = POS_FACEUP});
    Card wanted = board.Place(me, LOCATION_DECK, kMember);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    SetLP(lp, 8000);
    // The attacker has 0 Attack, so the battle takes no Life Points and cannot disturb the
    // comparison.
    Play play = board.Attack(attacker);
    (lp < 8000 ? play.Trigger(card).Decline(card).By(opponent).No() : play).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_MZONE), lp < 8000);
  }
}

// What the Seed and the Welcome summon and what the Planter's Fusion banishes are chosen at
// resolution and declared for no player: here the cards are the opponent's.
TEST(Aroma, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, kSeed);
    board.Place(opponent, LOCATION_DECK, kMember);
    board.Summon(card)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    // You are the attacker here, because the Welcome belongs to the opponent and answers the other
    // side's attack. Its owner trails with 7000 against 8000.
    Board board;
    Card card = board.Place(opponent, LOCATION_SZONE, kWelcome, {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_DECK, kMember);
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 0});
    SetLP(8000, 7000);
    board.Attack(attacker)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Decline(card)
        .By(me)
        .No()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_GRAVE, kPlanter);
    Card fusion = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_FUSION, .race = RACE_PLANT});
    Card fiend = board.Place(opponent, LOCATION_HAND, {.race = RACE_FIEND});
    Card plant = board.Place(opponent, LOCATION_GRAVE, kPlant);
    Fusion::AddProcMix(fusion, {fiend.GetCode(), plant.GetCode()});
    // The opponent uses the Planter, so the lead is on that side.
    SetLP(8000, 8001);
    board.Activate(card)
        .Inspect([] {
          // The hand and field are declared for certain, while the Graveyard is checked separately
          // as a mere possibility. The inspection comes before the materials are chosen, since
          // that happens at resolution.
          ExpectDeclaredFrom(1, CATEGORY_REMOVE, 1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE);
          ExpectPossiblyDeclaredFrom(1, CATEGORY_REMOVE, 1, PLAYER_0, LOCATION_GRAVE);
        })
        .Choose({fiend, plant})
        .Resolve();
  }
}

}  // namespace
