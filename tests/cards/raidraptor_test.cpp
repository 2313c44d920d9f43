/*
 * Puts the cards of one archetype through short duels, grouped by card. A test lays out a Board,
 * starts a play such as Activate, Attack, Destroy or Do, chains the expected answers onto it and
 * runs it with Resolve; the checks then read places, attack, life points or what CanActivate still
 * allows. Meanwhile changes the field between activation and resolution, and NeverOffering demands
 * that a card stays silent. Limits per turn build up within one Board, so the order of plays in a
 * test matters, and cases that must not affect each other get a Board of their own.
 */
#include "board.h"

namespace {

constexpr Passcode kAvenger = 10194329, kRevenge = 13486638, kBlind = 13927359, kFiveXyz = 15092394,
                   kShelter = 21648584, kRankUp = 23581825, kEightXyz = 23603403, kPair = 25191307,
                   kReturn = 30500113;

// Level and attack stay at the defaults of Plain. The revival tests count on that level being low
// enough, and the battle tests on the attack being below 3000.
const Plain kRaptor = {.type = TYPE_EFFECT,
                       .setcodes = {SET_RAIDRAPTOR},
                       .attribute = ATTRIBUTE_DARK,
                       .race = RACE_WINGEDBEAST};
// The defaults matter here too: the Rank-Up tests treat this monster as Rank 4, and the Counter
// Trap tests expect an attack of 1000 before any gain.
const Plain kRaptorXyz = {.type = TYPE_EFFECT | TYPE_XYZ,
                          .setcodes = {SET_RAIDRAPTOR},
                          .attribute = ATTRIBUTE_DARK,
                          .race = RACE_WINGEDBEAST};

// ---- The monster that answers damage

TEST(Raidraptor, TheAvengerComesOutWhenYouTakeDamageAndLocksTheExtraDeck) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); })
      .Trigger(avenger)
      .Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  // The lock also leaves this marker on the Extra Deck monsters it bars, apart from refusing their
  // summon.
  EXPECT_TRUE(fusion.IsHasEffect(CARD_CLOCK_LIZARD));
  // The lock lets this Xyz monster through, and the next check shows that it does not reach
  // summons from the hand.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, kRaptorXyz)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
}

TEST(Raidraptor, TheAvengerAnswersBattleDamageInTheDamageStep) {
  Board board({.turn_player = opponent});
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker, mine).Trigger(avenger).Resolve();
  // 1500 against 500 costs 1000 of the 8000 life points.
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_TRUE(avenger.IsLocation(LOCATION_MZONE));
}

TEST(Raidraptor, TheAvengerIgnoresTheOpponentsDamageAndLocksEvenWhenItHasLeft) {
  Board board;
  Card avenger = board.Place(me, LOCATION_HAND, kAvenger);
  // The same Avenger stays in the hand through this damage to the opponent, so the next play
  // starts from an unused effect.
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 300, REASON_EFFECT); })
      .NeverOffering(avenger)
      .Resolve();
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 300, REASON_EFFECT); })
      .Trigger(avenger)
      .Meanwhile([&] { Duel::SendtoGrave(avenger, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(avenger.IsLocation(LOCATION_GRAVE));
  // The Avenger was gone before its effect resolved and could not be summoned, yet the lock was
  // still applied. The summon is therefore no condition for the lock.
  EXPECT_FALSE(
      Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION})));
}

// ---- The Rank 5 Xyz monster

TEST(Raidraptor, TheFiveXyzDestroysAndBurnsOnceATurnOnlyWithAnXyzMaterial) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kFiveXyz);
  // A material that is not an Xyz monster; with it alone the effect cannot be activated, although
  // there are monsters to destroy.
  board.Attach(xyz);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 1700});
  // Its attack differs from the victim's, so the life points also tell which monster was
  // destroyed: 1000 would leave 7000, not 6300.
  board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  EXPECT_FALSE(board.CanActivate(xyz, 0));
  Card material = board.Attach(xyz, {.type = TYPE_XYZ});
  // A second Xyz material stays attached after the first is spent. Together with the surviving
  // monster it keeps the effect payable and aimed, so the last check measures the limit per turn.
  board.Attach(xyz, {.type = TYPE_XYZ});
  // The first choice picks the material to detach, the second the monster to destroy.
  board.Activate(xyz, 0).Choose({material}).Choose({victim}).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 6300);
  EXPECT_FALSE(board.CanActivate(xyz, 0));
}

TEST(Raidraptor, TheFiveXyzDestroyedByTheOpponentRevivesAnotherXyzAndBecomesItsMaterial) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kFiveXyz);
  // A copy of the same card is not among the offered targets, though it is an Xyz monster in the
  // same Graveyard.
  Card same = board.Place(me, LOCATION_GRAVE, kFiveXyz);
  Card other = board.Place(me, LOCATION_GRAVE, kRaptorXyz);
  board.Destroy(opponent, xyz).Trigger(xyz).Offering({other}).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && other.IsControler(me));
  // The destroyed card ends up beneath the monster it revived.
  EXPECT_EQ(xyz.GetOverlayTarget(), other);
  EXPECT_TRUE(same.IsLocation(LOCATION_GRAVE));
}

TEST(Raidraptor, TheFiveXyzRevivesOnceTheDestroyingEffectIsOver) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(me, LOCATION_MZONE, kFiveXyz);
  Card other = board.Place(me, LOCATION_GRAVE, kRaptorXyz);
  // The destroying effect goes on with this card, so the destruction is not the last thing to
  // happen. The trigger must still come up once that effect has ended.
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, xyz, after).Trigger(xyz).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(Raidraptor, TheFiveXyzRevivesNothingWhenItsOwnPlayerDestroyedIt) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kFiveXyz);
  board.Place(me, LOCATION_GRAVE, kRaptorXyz);
  board.Destroy(me, xyz).NeverOffering(xyz).Resolve();
  // Now the opponent acts but sends the monster to the Graveyard without destroying it. The Xyz
  // monster to revive is still there, so a missing target does not explain the silence.
  Card again = board.Place(me, LOCATION_MZONE, kFiveXyz);
  board.SendToGrave(opponent, again).NeverOffering(again).Resolve();
}

// ---- The Rank 8 Xyz monster

TEST(Raidraptor, TheEightXyzClearsSpellsAndTrapsOnlyWithARaidraptorMaterial) {
  for (bool raptor : {true, false}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, kEightXyz);
    // Both kinds of material are Winged Beasts of level 8, so the Xyz Summon works in either run
    // and the answer of the trigger is what differs.
    Plain bird = raptor ? kRaptor : Plain{.race = RACE_WINGEDBEAST};
    bird.level = 8;
    Group materials = Group::FromCards(
        {board.Place(me, LOCATION_MZONE, bird), board.Place(me, LOCATION_MZONE, bird)});
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    if (raptor) {
      board.SpecialSummon(xyz).Choose(materials).Trigger(xyz).Resolve();
      EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
    } else {
      board.SpecialSummon(xyz).Choose(materials).NeverOffering(xyz).Resolve();
      EXPECT_TRUE(trap.IsOnField());
    }
  }
}

// Summoned again otherwise than by an Xyz Summon, or only treated as Xyz Summoned and so without
// materials, it does not go by the Raidraptor material of its earlier life.
TEST(Raidraptor, TheEightXyzSummonedOtherwiseThanByXyzSummonClearsNothing) {
  for (SummonType type : {SUMMON_TYPE_NONE, SUMMON_TYPE_XYZ}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, kEightXyz);
    Plain bird = kRaptor;
    bird.level = 8;
    Group materials = Group::FromCards(
        {board.Place(me, LOCATION_MZONE, bird), board.Place(me, LOCATION_MZONE, bird)});
    board.SpecialSummon(xyz).Choose(materials).Resolve();
    // The first summon used Raidraptor materials. Leaving the field must end what was noted about
    // them, or the second summon would clear the trap.
    Duel::SendtoGrave(xyz, REASON_RULE);
    // Placed after the proper summon, which would have been entitled to clear it.
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
    board.SummonByEffect(xyz, {.type = type, .ignore_revive_limit = true})
        .NeverOffering(xyz)
        .Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && trap.IsOnField());
    // Confirms the setup: one run counts as Xyz Summoned without materials, the other does not
    // count as one at all.
    EXPECT_EQ(xyz.IsXyzSummoned(), type == SUMMON_TYPE_XYZ);
  }
}

TEST(Raidraptor, TheEightXyzLowersAttackBy800ForEachRaidraptorInTheGraveyard) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kEightXyz);
  board.Attach(xyz);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card spared = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  EXPECT_FALSE(board.CanActivate(xyz, 1)) << "no Raidraptor in the Graveyard";
  board.Fill(me, LOCATION_GRAVE, 2, kRaptor);
  board.Activate(xyz, 1).Choose({target}).Resolve();
  // Two Raidraptors in the Graveyard take 2 x 800 = 1600 from 3000.
  EXPECT_EQ(target.GetAttack(), 1400);
  EXPECT_EQ(spared.GetAttack(), 3000);
}

// ---- The pair summoner

TEST(Raidraptor, ThePairComesOutWithAnotherRaidraptorAndLocksNonDarkSummons) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  Card other = board.Place(me, LOCATION_HAND, kRaptor);
  // The field may hold monsters as long as they are Winged Beasts, and this one is.
  board.Place(me, LOCATION_MZONE, kRaptor);
  // The other Raidraptor is the one partner in the hand, so the script names no choice.
  board.Activate(pair, 0).Resolve();
  EXPECT_TRUE(pair.IsLocation(LOCATION_MZONE) && other.IsLocation(LOCATION_MZONE));
  // A default Plain monster is not DARK, so the lock refuses it even from the hand.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  Card grave = board.Place(me, LOCATION_GRAVE, kPair);
  (void)grave;
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kPair), 0)) << "once per turn";
}

TEST(Raidraptor, ThePairSummonsNothingOnceItHasLeftTheHand) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  Card other = board.Place(me, LOCATION_HAND, kRaptor);
  // The card goes to the Graveyard between activation and resolution. The effect summons both or
  // neither here, so the partner has to stay in the hand.
  board.Activate(pair, 0).Meanwhile([&] { Duel::SendtoGrave(pair, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

TEST(Raidraptor, ThePairNeedsOnlyWingedBeastsAndNoEarlierNonDarkSummon) {
  Board board;
  Card pair = board.Place(me, LOCATION_HAND, kPair);
  board.Place(me, LOCATION_HAND, kRaptor);
  // Not a Winged Beast, which is enough to block the activation until it leaves the field.
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanActivate(pair, 0));
  Duel::SendtoGrave(warrior, REASON_RULE);
  EXPECT_TRUE(board.CanActivate(pair, 0));
  // This monster has the right race, so the field passes again. What blocks the effect now is the
  // record of a summon that was not DARK earlier in the turn.
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.race = RACE_WINGEDBEAST})).Resolve();
  EXPECT_FALSE(board.CanActivate(pair, 0)) << "a monster that is not DARK was summoned";
}

TEST(Raidraptor, ThePairRevivesItselfAndALowRaidraptorInDefensePosition) {
  Board board;
  Card pair = board.Place(me, LOCATION_GRAVE, kPair);
  Card low = board.Place(me, LOCATION_GRAVE, kRaptor);
  // Level 5 is too high, so this Raidraptor must be missing from the offered targets. The lambda
  // builds a changed copy because kRaptor is const.
  board.Place(me, LOCATION_GRAVE, [] {
    Plain high = kRaptor;
    high.level = 5;
    return high;
  }());
  // The list names the other monster alone: the card itself comes back without being picked.
  board.Activate(pair, 1).Offering({low}).Choose({low}).Resolve();
  EXPECT_TRUE(pair.IsDefensePos() && low.IsDefensePos());
  Duel::SendtoGrave(low, REASON_RULE);
  // Gives the hand effect a partner, so that its refusal shows the limit shared with the Graveyard
  // effect used above.
  board.Place(me, LOCATION_HAND, kRaptor);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kPair), 0))
      << "one effect of its name per turn";
}

TEST(Raidraptor, ThePairStillRevivesTheOtherTargetWhenOneHasLeft) {
  Board board;
  Card pair = board.Place(me, LOCATION_GRAVE, kPair);
  Card low = board.Place(me, LOCATION_GRAVE, kRaptor);
  // One of the two targets is banished before the effect resolves; the other must still be
  // summoned.
  board.Activate(pair, 1)
      .Meanwhile([&] { Duel::Remove(low, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(pair.IsLocation(LOCATION_MZONE) && pair.IsDefensePos());
  Board other;
  Card again = other.Place(me, LOCATION_GRAVE, kPair);
  other.Place(me, LOCATION_GRAVE, kRaptor);
  // Even a face-down monster counts as one you control. The new Board rules out the limit per turn
  // as the reason.
  other.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(other.CanActivate(again, 1)) << "you control a monster";
}

// ---- The Counter Trap that answers a monster effect

TEST(Raidraptor, TheRevengeNegatesDestroysAndGivesTheBaseAttackForARaidraptorMaterial) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRevenge);
  Card xyz = board.Place(me, LOCATION_MZONE, kRaptorXyz);
  Card material = board.Attach(xyz, kRaptor);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(theirs).Respond(trap).Resolve();
  // The negated effect would have brought 8500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE));
  // 1000 of its own and 1000 gained for the detached Raidraptor.
  EXPECT_EQ(xyz.GetAttack(), 2000);
}

TEST(Raidraptor, TheRevengeGivesTheAttackToTheRaidraptorXyzThatYouPickOncePerTurn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRevenge);
  Card copy = board.Place(me, LOCATION_SZONE, kRevenge);
  Card xyz = board.Place(me, LOCATION_MZONE, kRaptorXyz);
  Card other = board.Place(me, LOCATION_MZONE, kRaptorXyz);
  board.Attach(xyz, kRaptor);
  board.Attach(other, kRaptor);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  // The two choices are separate: ChooseAny leaves open which material is detached, then the
  // monster that gains the attack is named.
  board.Activate(theirs).Respond(trap).ChooseAny().Choose({other}).Resolve();
  EXPECT_EQ(other.GetAttack(), 2000);
  EXPECT_EQ(xyz.GetAttack(), 1000);
  // One of the two Xyz monsters still holds a material, so the second trap could pay and is held
  // back by its limit.
  Card again = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(again).NeverOffering(copy).Resolve();
}

TEST(Raidraptor, TheRevengeWithAnotherMaterialGivesNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevenge);
  Card xyz = board.Place(me, LOCATION_MZONE, kRaptorXyz);
  // This material is no Raidraptor. It still pays for the negation and the destruction, but the
  // attack stays at 1000.
  board.Attach(xyz);
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(500));
  board.Activate(mine).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000) << "a monster effect of either player";
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(xyz.GetAttack(), 1000);
}

TEST(Raidraptor, TheRevengeNeedsAMaterialOfADarkXyzMonster) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kRevenge);
  // The attribute is left out, while the material is a Raidraptor; an Xyz monster that is not DARK
  // cannot supply the cost.
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ});
  board.Attach(xyz, kRaptor);
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  board.Activate(theirs).NeverOffering(trap).Resolve();
}

// Once, whether or not detaching raises the event by itself in this duel.
TEST(Raidraptor, TheRevengeRaisesTheDetachEventOnceForTheMonsterThatHeldTheMaterial) {
  for (bool raised_anyway : {false, true}) {
    Board board({.turn_player = opponent});
    // With this flag the duel raises the event on its own, so the trap must not add a second one.
    if (raised_anyway) Duel::EnableGlobalFlag(GLOBALFLAG_DETACH_EVENT);
    Card trap = board.Place(me, LOCATION_SZONE, kRevenge);
    Card xyz = board.Place(me, LOCATION_MZONE, kRaptorXyz);
    board.Attach(xyz);
    // A counter in disguise: each event is worth 100 life points. One gives 8100, none 8000 and
    // two 8200, while the opponent's 500 is negated and cannot blur the sum.
    ForcedTrigger(xyz, EVENT_DETACH_MATERIAL).Does(action::Recover(100)).Register();
    Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
    board.Activate(theirs).Respond(trap).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8100) << raised_anyway;
  }
}

// ---- The Trap that negates

TEST(Raidraptor, TheBlindNegatesAMonsterOrWithAnXyzAnyCard) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBlind);
  board.Place(me, LOCATION_MZONE, kRaptor);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  Card monster = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // The Raidraptor in play is no Xyz monster, so the face-up Spell is not offered and the monster
  // is.
  board.Activate(trap).Offering({monster}).Choose({monster}).Resolve();
  EXPECT_TRUE(monster.IsDisabled());
  board.Place(me, LOCATION_GRAVE, kRaptor);
  EXPECT_FALSE(board.CanActivate(trap)) << "one effect of its name per turn";
  // The negation lasts for the turn only.
  board.EndTurn().Resolve();
  EXPECT_FALSE(monster.IsDisabled());

  Board with;
  Card second = with.Place(me, LOCATION_SZONE, kBlind);
  // With an Xyz Raidraptor in play a Spell can be chosen too. It leaves before the trap resolves,
  // to show that the condition is not asked again.
  Card xyz = with.Place(me, LOCATION_MZONE, kRaptorXyz);
  Card other = with.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                          {.position = POS_FACEUP});
  with.Activate(second)
      .Choose({other})
      .Meanwhile([&] { Duel::SendtoGrave(xyz, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsDisabled()) << "the check was taken as the target was chosen";
  (void)spell;
}

TEST(Raidraptor, TheBlindNeedsAFaceupRaidraptorAndReturnsOneFromBanishment) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kBlind);
  // A possible target for the trap, so the face-down Raidraptor below is what makes the activation
  // fail.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Place(me, LOCATION_MZONE, kRaptor, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(trap));
  Card grave = board.Place(me, LOCATION_GRAVE, kBlind);
  Card banished = board.Place(me, LOCATION_REMOVED, kRaptor);
  // The Graveyard effect works without a face-up Raidraptor; the trap itself ends up banished.
  board.Activate(grave).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));
  Card copy = board.Place(me, LOCATION_GRAVE, kBlind);
  // A new card to return, since the first has gone back to the hand.
  board.Place(me, LOCATION_REMOVED, kRaptor);
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn by name";
}

// ---- The shelter

TEST(Raidraptor, TheShelterShieldsRaidraptorsFromBattleOncePerTurnAfterResolving) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kShelter);
  Card second = board.Place(me, LOCATION_SZONE, kShelter);
  Card raptor = board.Place(me, LOCATION_MZONE, kRaptor);
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  // Both copies go into one chain: the limit starts when a copy resolves, not when it is
  // activated. A third copy afterwards is refused.
  board.Activate(first).Respond(second).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kShelter)));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // 3000 attack would destroy the Raidraptor if the shelter did not protect it.
  board.Attack(attacker, raptor).Resolve();
  EXPECT_TRUE(raptor.IsLocation(LOCATION_MZONE));
  (void)plain;
}

TEST(Raidraptor, TheShelterFromTheGraveyardSparesYouAllDamage) {
  Board board({.turn_player = opponent});
  Card shelter = board.Place(me, LOCATION_GRAVE, kShelter);
  Card second = board.Place(me, LOCATION_GRAVE, kShelter);
  EXPECT_FALSE(board.CanActivate(shelter)) << "no Raidraptor monster in the Graveyard";
  board.Place(me, LOCATION_GRAVE, kRaptor);
  board.Activate(shelter).Resolve();
  // The Raidraptor is still in the Graveyard, so the condition that failed above is met and the
  // limit decides.
  EXPECT_FALSE(board.CanActivate(second)) << "once that turn";
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Without the shelter this direct attack and the 500 from the effect after it would leave 4500.
  board.Attack(attacker).Resolve();
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 500, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 500, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500) << "the opponent is spared nothing";
}

// ---- The Rank-Up

TEST(Raidraptor, TheRankUpPaysHalfRoundedDownAndStacksAnXyzTwoRanksHigher) {
  Board board;
  // An odd total shows the rounding: half of 4001 is paid as 2000, which leaves 2001. Rounding up
  // would leave 2000.
  Duel::SetLP(me, 4001);
  Card spell = board.Place(me, LOCATION_HAND, kRankUp);
  Card material = board.Place(me, LOCATION_GRAVE, kFiveXyz);
  // Two above the Rank 5 material. Ranks 6 and 8 below lie on either side of it, and neither may
  // be offered.
  Plain seven = {.type = TYPE_EFFECT | TYPE_XYZ, .level = 7};
  Card fitting = board.Place(me, LOCATION_EXTRA, seven);
  Plain six = seven, eight = seven;
  six.level = 6;
  eight.level = 8;
  board.Place(me, LOCATION_EXTRA, six);
  board.Place(me, LOCATION_EXTRA, eight);
  board.Activate(spell).Choose({material}).Offering({fitting}).Choose({fitting}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 2001);
  EXPECT_TRUE(fitting.IsXyzSummoned() && fitting.IsControler(me));
  EXPECT_EQ(material.GetOverlayTarget(), fitting);
  // The monster must count as properly summoned, not just be placed on the field.
  EXPECT_TRUE(fitting.IsStatus(STATUS_PROC_COMPLETE));
}

TEST(Raidraptor, TheRankUpNeedsARaidraptorWithARankAndAFittingMonster) {
  struct Case {
    Plain material;
    int rank;
    bool offered;
  };
  Plain other_xyz = {.type = TYPE_EFFECT | TYPE_XYZ, .level = 4};
  // The first case goes from Rank 4 to 6. Each of the others breaks one condition: a rank that is
  // only one higher, a Raidraptor without a rank, and an Xyz monster outside the archetype.
  for (auto [material, rank, offered] : {Case{kRaptorXyz, 6, true},
                                         {kRaptorXyz, 5, false},
                                         {kRaptor, 6, false},
                                         {other_xyz, 6, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRankUp);
    board.Place(me, LOCATION_GRAVE, material);
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = rank});
    EXPECT_EQ(board.CanActivate(spell), offered) << rank;
  }
}

TEST(Raidraptor, TheRankUpHonoursAMaterialThatMustBeUsed) {
  // The Rank-Up uses a single material. If the duel demands that very card the spell can be used,
  // but if it demands a monster elsewhere there is no way to include it.
  for (auto [must_be_it, offered] : {std::pair(true, true), {false, false}}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kRankUp);
    Card material = board.Place(me, LOCATION_GRAVE, kFiveXyz);
    Card elsewhere = board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 7});
    PlayerEffect(must_be_it ? material : elsewhere, EFFECT_MUST_BE_MATERIAL, Side::You)
        .SetValue(REASON_XYZ)
        .RegisterFor(me);
    EXPECT_EQ(board.CanActivate(spell), offered) << must_be_it;
  }
}

// ---- The return

TEST(Raidraptor, TheReturnTakesBackARaidraptorAfterABattleDestruction) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kReturn);
  Card raptor = board.Place(me, LOCATION_MZONE, kRaptor);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, raptor).Respond(trap).Resolve();
  EXPECT_TRUE(raptor.IsLocation(LOCATION_HAND));
  // A card taken back from the Graveyard is not shown, unlike the one searched from the Deck in a
  // later test.
  EXPECT_FALSE(board.WasShown(raptor, opponent));
}

// The Raidraptor I controlled and the opponent owns falls into their Graveyard and is banished from
// there by its own trigger's cost before the trap could answer: it was still mine as the battle
// sent it on, and the trap is offered.
TEST(Raidraptor, TheReturnAnswersMyRaidraptorThatMovedOnFirst) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kReturn);
  Card raptor = board.Place(me, LOCATION_MZONE, kRaptor, {.owner = opponent});
  // The card the trap can take back, because the destroyed one has already been banished.
  Card other = board.Place(me, LOCATION_GRAVE, kRaptor);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.BanishesItselfOn(raptor, EVENT_BATTLE_DESTROYED);
  board.Attack(attacker, raptor).Trigger(raptor).Respond(trap).Resolve();
  // An assertion that stops the test: unless the card has moved on, the check below would prove
  // nothing about this case.
  ASSERT_TRUE(raptor.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

// The opponent's copy asks the destroyed cards about its own player: my Raidraptor is not theirs.
TEST(Raidraptor, TheOpponentsReturnIgnoresMyRaidraptor) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_SZONE, kReturn);
  // The opponent has a Raidraptor to take back, so the trap is silent because of whose monster was
  // destroyed.
  board.Place(opponent, LOCATION_GRAVE, kRaptor);
  Card raptor = board.Place(me, LOCATION_MZONE, kRaptor);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, raptor).NeverOffering(trap).Resolve();
  EXPECT_TRUE(raptor.IsLocation(LOCATION_GRAVE));
}

// The Raidraptor that the return targets is banished and put back in the Graveyard while the trap
// waits: it is a new card there, and nothing comes back.
TEST(Raidraptor, TheReturnSparesATargetThatCameBackAsANewCard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kReturn);
  Card raptor = board.Place(me, LOCATION_MZONE, kRaptor);
  Card other = board.Place(me, LOCATION_GRAVE, kRaptor);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, raptor)
      .Respond(trap)
      .Choose({other})
      .Meanwhile([&] {
        Duel::Remove(other, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(other, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE) && raptor.IsLocation(LOCATION_GRAVE));
  // An empty hand also shows that the freshly destroyed Raidraptor was not taken in place of the
  // lost target.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

TEST(Raidraptor, TheReturnSearchesFromTheGraveyardWhenAnEffectDestroysARaidraptor) {
  Board board;
  Card grave = board.Place(me, LOCATION_GRAVE, kReturn);
  Card copy = board.Place(me, LOCATION_GRAVE, kReturn);
  Card searched = board.Place(me, LOCATION_DECK, kRaptor);
  // A second candidate in the Deck makes the search a real choice, and leaves a card to find when
  // the other copy is tested.
  board.Place(me, LOCATION_DECK, kRaptor);
  Card raptor = board.Place(me, LOCATION_MZONE, kRaptor);
  board.Destroy(opponent, raptor).By(me).Trigger(grave).Choose({searched}).Resolve();
  EXPECT_TRUE(searched.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(searched, opponent));
  Card again = board.Place(me, LOCATION_MZONE, kRaptor);
  board.Destroy(opponent, again).NeverOffering(copy).Resolve();
}

// The Graveyard search answers only a face-up Raidraptor in my Monster Zone destroyed by an effect,
// whoever's, also amid an effect that goes on after it.
TEST(Raidraptor, TheReturnSearchesOnlyForMyFaceUpRaidraptorDestroyedByAnEffect) {
  // The first three ways must set off the search. Each of the rest breaks one condition:
  // face-down, wrong set code, the opponent's monster, or destruction by battle.
  enum How { kTheirEffect, kMyEffect, kAmidEffect, kFaceDown, kNotRaidraptor, kTheirs, kBattle };
  for (How how :
       {kTheirEffect, kMyEffect, kAmidEffect, kFaceDown, kNotRaidraptor, kTheirs, kBattle}) {
    SCOPED_TRACE(how);
    // The battle case needs the opponent's turn, since their monster attacks.
    Board board({.turn_player = how == kBattle ? opponent : me});
    Card grave = board.Place(me, LOCATION_GRAVE, kReturn);
    Card searched = board.Place(me, LOCATION_DECK, kRaptor);
    Plain plain = kRaptor;
    if (how == kNotRaidraptor) plain.setcodes = {};
    Card destroyed =
        board.Place(how == kTheirs ? opponent : me, LOCATION_MZONE, plain,
                    {.position = how == kFaceDown ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK});
    Play play =
        how == kBattle
            ? board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), destroyed)
        : how == kAmidEffect
            ? board.DestroyAmidEffect(opponent, destroyed, board.Place(opponent, LOCATION_MZONE))
            : board.Destroy(how == kMyEffect ? me : opponent, destroyed);
    const bool offered = how == kTheirEffect || how == kMyEffect || how == kAmidEffect;
    if (!offered) {
      play.NeverOffering(grave).Resolve();
      continue;
    }
    play.By(me).Trigger(grave).Resolve();
    // The trap is banished in exchange for the card it finds.
    EXPECT_TRUE(searched.IsLocation(LOCATION_HAND) && grave.IsLocation(LOCATION_REMOVED));
  }
}

TEST(Raidraptor, TheReturnIgnoresADestructionThatIncludesItself) {
  Board board;
  // The trap starts on the field and is destroyed together with the Raidraptor. It was not yet in
  // the Graveyard when that happened, so it may not answer, even with a Raidraptor in the Deck to
  // find.
  Card grave = board.Place(me, LOCATION_SZONE, kReturn);
  board.Place(me, LOCATION_DECK, kRaptor);
  Card raptor = board.Place(me, LOCATION_MZONE, kRaptor);
  board.Destroy(opponent, Group::FromCards({raptor, grave})).NeverOffering(grave).Resolve();
}

}  // namespace
