/*
 * Plays out short scripted duels on a simulated board and checks where the cards end up, and with
 * what levels, scales, ATK and Life Points. A test builds a Board, places cards either by passcode
 * or as plain descriptions, starts a play such as an activation, summon, attack or turn end, and
 * then chains the answers in the order the prompts are expected before calling Resolve. A
 * Meanwhile step changes the board while the link waits, which is how the tests check what a card
 * does once its source or target has moved. Results are read only after Resolve, through the Card
 * handles and the Duel queries. Refusals are mostly checked after putting a fresh legal target on
 * the board, so that a missing target cannot be the reason for them.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLocker = 11609969, kSnare = 19302550, kFiveScale = 17979378;
constexpr Passcode kReturner = 20715411, kDoubler = 21686473;
constexpr Passcode kShuffler = 11852093, kReviver = 16006416, kShutdown = 15939229;
constexpr Passcode kPendulumXyz = 18897163, kAbsorber = 27873305;
constexpr Passcode kFetcher = 12822541, kSacrificer = 19580308, kLeveler = 19808608;
constexpr Passcode kContractCard = 10833828, kSpender = 25857977, kPowerer = 28406301;
// These two differ only in set code, which lets a test separate effects that accept DD from those
// that want DDD. After the Spender resolves, for instance, a kDD in the hand may not be Special
// Summoned and a kDDD may. No level is given, and the Leveler test reads such a monster back at
// level 4.
const Plain kDD = {.type = TYPE_EFFECT, .setcodes = {SET_DD}};
const Plain kDDD = {.type = TYPE_EFFECT, .setcodes = {SET_DDD}};
// Both the Continuous type and the set code matter. The Locker test puts a Continuous Spell
// without the set code in the Deck, the Shuffler test puts a Spell with the set code but not the
// type in the Graveyard, and neither is accepted as a contract.
const Plain kContract = {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_DARK_CONTRACT}};
constexpr Lying kFaceup = {.position = POS_FACEUP};

// ---- The Pendulum monsters

TEST(DD, ThePendulumLockForbidsOnlyPendulumSummonsOfOtherMonsters) {
  for (Passcode scale : {kLocker, kSnare}) {
    Board board;
    Card left = board.Place(me, LOCATION_PZONE, scale);
    // A monster can be Pendulum Summoned only if its level lies strictly between the two scales.
    // The Locker's scale is 3, so with 8 on the other side both level 5 monsters in the hand fit,
    // and a refusal must come from the lock.
    board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 8});
    Card other = board.Place(me, LOCATION_HAND, {.level = 5});
    Card family =
        board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_DD}, .level = 5});
    // Negating the scale card must not lift its lock. Both hand monsters are named in the choice
    // below, yet only the family one reaches the field.
    board.Affect(left, EFFECT_DISABLE);
    board.SpecialSummon(left).Choose({other, family}).Resolve();
    EXPECT_TRUE(family.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
    // The lock covers Pendulum Summons alone, so the same monster that was just held back must
    // arrive when an effect summons it.
    board.SummonByEffect(other).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  }
}

TEST(DD, TheLockerLowersItsScalesAndDestroysHighLevelOutsidersInYourStandbyPhase) {
  Board board;
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  // Level 1 is chosen to pin down the order of the two steps. The scale drops from 3 to 1 first
  // and the level is then compared with the new value, so 1 is high enough to be destroyed.
  // Compared with the old scale of 3, this monster would have stayed.
  Card outsider = board.Place(me, LOCATION_MZONE, {.level = 1});
  // From here on each monster survives for a reason of its own: this one has the set code, the
  // next is face-down, the Xyz Monster has a Rank and no Level, and the last belongs to the
  // opponent, whose level 8 would otherwise be well within reach.
  Card family = board.Place(me, LOCATION_MZONE, kDD);
  Card facedown = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 8});
  board.EndTurn().Resolve();  // the opponent's Standby Phase does nothing
  EXPECT_EQ(locker.GetLeftScale(), 3);
  board.EndTurn().Forced(locker).Resolve();
  EXPECT_EQ(locker.GetLeftScale(), 1);
  EXPECT_EQ(locker.GetRightScale(), 1);
  EXPECT_FALSE(outsider.IsOnField());
  for (Card stays : {family, facedown, xyz, theirs}) EXPECT_TRUE(stays.IsOnField());
  // At a left scale of 1 it still activates, and changes nothing.
  Card later = board.Place(me, LOCATION_MZONE, {.level = 1});
  board.EndTurn().Resolve();
  board.EndTurn().Forced(locker).Resolve();
  EXPECT_EQ(locker.GetLeftScale(), 1);
  EXPECT_TRUE(later.IsOnField());
}

TEST(DD, TheLockerThatLeftBeforeResolvingChangesNothing) {
  // With the opponent as turn player, a single EndTurn leads to the Standby Phase in which the
  // Locker triggers.
  Board board({.turn_player = opponent});
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  Card outsider = board.Place(me, LOCATION_MZONE, {.level = 1});
  // The trigger is already on the chain when the Locker goes to the hand, so the resolution has to
  // notice that its source is gone. Without that check the level 1 outsider would be destroyed, as
  // in the test above.
  board.EndTurn()
      .Forced(locker)
      .Meanwhile([&] { Duel::SendtoHand(locker, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(outsider.IsOnField());
}

TEST(DD, TheLockersSummonReturnsAFamilyCardOrSearchesAContract) {
  Board board;
  Card locker = board.Place(me, LOCATION_HAND, kLocker);
  Card second = board.Place(me, LOCATION_HAND, kLocker);
  // The card to return only has to be a face-up family card on the field, so a monster description
  // in the Spell & Trap Zone serves. With a contract in the Deck as well, both effects are
  // possible and the Option prompt appears.
  Card family = board.Place(me, LOCATION_SZONE, kDD, kFaceup);
  Card contract = board.Place(me, LOCATION_DECK, kContract);
  board.Summon(locker).Trigger(locker).Option(0).Choose(family).Resolve();
  EXPECT_TRUE(family.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(family, opponent));
  EXPECT_TRUE(contract.IsLocation(LOCATION_DECK));
  board.SummonByEffect(second).NeverOffering(second).Resolve();  // once per turn by name
}

TEST(DD, TheLockersSummonTriggerNeedsAnOption) {
  Board board;
  // Each option is given a near miss: a card on the field and a Continuous Spell in the Deck, both
  // without the needed set code. With neither option possible, the trigger must not be offered at
  // all, rather than be offered and do nothing.
  board.Place(me, LOCATION_MZONE, {}, {});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card locker = board.Place(me, LOCATION_HAND, kLocker);
  board.Summon(locker).NeverOffering(locker).Resolve();
  EXPECT_TRUE(locker.IsLocation(LOCATION_MZONE));
  // With only the search left, it is the one taken.
  Board other;
  Card contract = other.Place(me, LOCATION_DECK, kContract);
  // Face-down, this family card cannot be returned. That leaves one option, which is why no Option
  // answer follows the trigger below.
  other.Place(me, LOCATION_MZONE, kDD, {.position = POS_FACEDOWN_DEFENSE});
  Card second = other.Place(me, LOCATION_HAND, kLocker);
  other.Summon(second).Trigger(second).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_HAND));
}

TEST(DD, TheSnareNegatesATrapThatWouldDamageItsPlayerOnce) {
  Board board({.turn_player = opponent});
  Card snare = board.Place(me, LOCATION_PZONE, kSnare);
  Card burn = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  Card heal = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  board.Activate(heal).Resolve();  // no damage to me: not asked
  // Declining lets the 500 damage through, 8000 to 7500, and must not use up the effect: the
  // second damaging trap has to bring the same question again.
  board.Activate(burn).By(me).No().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  // Accepting negates the damage, so Life Points stay at 7500, and the Snare leaves its Pendulum
  // Zone for the Extra Deck.
  board.Activate(second).By(me).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(snare.IsLocation(LOCATION_EXTRA));
}

TEST(DD, TheSnareRecoversAnotherFamilyCardFromTheGraveyard) {
  Board board;
  Card snare = board.Place(me, LOCATION_HAND, kSnare);
  // Another copy of the Snare lies in the Graveyard beside a monster without the set code. The
  // Offering check requires that neither appears among the choices, so the contract is the sole
  // candidate.
  Card copy = board.Place(me, LOCATION_GRAVE, kSnare);
  Card contract = board.Place(me, LOCATION_GRAVE, kContract);
  board.Place(me, LOCATION_GRAVE, {});
  board.Activate(snare, 0).Offering({contract}).Choose(contract).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(snare.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  // The contract has left the Graveyard, so a new family card is put there. With a legal target
  // present, the refusal below can only come from the use already made this turn.
  board.Place(me, LOCATION_GRAVE, kDD);
  EXPECT_FALSE(
      board.CanActivate(board.Place(me, LOCATION_HAND, kSnare), 0));  // once per turn by name
}

TEST(DD, TheFiveScaleIsFiveUnlessAnotherFamilyCardIsAScale) {
  // Each pair holds the card in the other Pendulum Zone and the scale the Five Scale must then
  // show. The two partners differ only in set code: beside the outsider it reads 5, beside the
  // family card 1.
  for (auto [partner, scale] :
       {std::pair(Plain{.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 8}, 5),
        {Plain{.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}, .scale = 8}, 1}}) {
    Board board;
    Card card = board.Place(me, LOCATION_PZONE, kFiveScale);
    board.Place(me, LOCATION_PZONE, partner);
    EXPECT_EQ(card.GetLeftScale(), scale);
    EXPECT_EQ(card.GetRightScale(), scale);
  }
}

TEST(DD, TheFiveScaleWeakensAnOpposingMonsterForLifePoints) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, kFiveScale);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  // The activation takes 500 from both sides of the board: the target goes from 1800 to 1300 ATK
  // and the player from 8000 to 7500 Life Points.
  board.Activate(card).Choose(theirs).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1300);
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(DD, TheFiveScaleLeavesAFacedownTargetAlone) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, kFiveScale);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Activate(card)
      .Choose(theirs)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The target is turned up again before its ATK is read. A loss applied while it was face-down
  // would show here as 1300 instead of 1800.
  board.ChangePosition(me, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1800);
}

TEST(DD, TheFiveScalesNormalSummonFetchesADarkPendulumFromTheExtraDeck) {
  Board board;
  // Two face-up Pendulum Monsters that differ only in attribute go to the Extra Deck, and the
  // Offering check below demands that the DARK one alone can be picked.
  Card dark =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_PENDULUM, .attribute = ATTRIBUTE_DARK}, kFaceup);
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .attribute = ATTRIBUTE_LIGHT}, kFaceup);
  Card card = board.Place(me, LOCATION_HAND, kFiveScale);
  board.Summon(card).Trigger(card).Offering({dark}).Choose(dark).Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_HAND));
  // The first DARK card is in the hand by now. Another is added so that the Special Summoned copy
  // has something to fetch, and the lack of an offer is not just the lack of a target.
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .attribute = ATTRIBUTE_DARK}, kFaceup);
  Card special = board.Place(me, LOCATION_HAND, kFiveScale);
  board.SummonByEffect(special).NeverOffering(special).Resolve();  // only a Normal Summon
}

TEST(DD, TheReturnerPlacesAContractOnlyTheTurnItWasActivatedFromTheHand) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  // This copy is put straight into the zone without being activated from the hand, which is the
  // difference the test is about: it must be refused, while the copy activated below gets its
  // effect.
  Card placed = board.Place(me, LOCATION_PZONE, kReturner);
  Card contract = board.Place(me, LOCATION_DECK, kContract);
  // A second contract stays in the Deck after the first is placed, so the last check fails because
  // the effect was used and not because nothing is left to place.
  board.Place(me, LOCATION_DECK, kContract);
  EXPECT_FALSE(board.CanActivate(placed));
  board.Activate(returner).Resolve();
  // The first Activate puts the Returner from the hand into a Pendulum Zone, and this one uses the
  // effect it then has. The order matters, since the effect depends on that activation having
  // happened this turn.
  board.Activate(returner, 0).Choose(contract).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(contract.IsFaceup());
  EXPECT_FALSE(board.CanActivate(returner, 0));
}

TEST(DD, TheReturnerComesBackFromTheExtraDeckWhenAnotherFamilyCardIsDestroyed) {
  Board board;
  Card returner = board.Place(me, LOCATION_EXTRA, kReturner, kFaceup);
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // the summon is its player's
  Card mine = board.Place(me, LOCATION_MZONE, kDDD);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kDDD);
  // Neither of the first two destroyed cards may wake the Returner: one is the opponent's, the
  // other was face-down. Both have the DDD set code, so control and position are all that rule
  // them out.
  Card facedown = board.Place(me, LOCATION_MZONE, kDDD, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, Group({theirs, facedown})).NeverOffering(returner).Resolve();
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, kFaceup);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, mine, after)
      .Trigger(returner)
      .By(me)
      .Yes()
      .Choose(spell)
      .Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(spell.IsOnField());
  // Destroyed in the Monster Zone: back to the Pendulum Zone, where it cannot place a contract.
  board.Place(me, LOCATION_DECK, kContract);
  // The contract put in the Deck above gives the Returner something to place. When it is refused
  // afterwards, the cause is how it came to the zone: by its own trigger, not by activation from
  // the hand.
  board.Destroy(opponent, returner).Trigger(returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_PZONE));
  EXPECT_FALSE(board.CanActivate(returner, 0));
  Card copy = board.Place(me, LOCATION_MZONE, kReturner);
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();  // once per turn by name
}

TEST(DD, TheReturnerThatLeftTheExtraDeckIsNotSummoned) {
  Board board;
  Card returner = board.Place(me, LOCATION_EXTRA, kReturner, kFaceup);
  // The Returner waits in the Extra Deck while its link is on the chain. Once it has moved to the
  // hand it must stay there: the resolution may not summon it from wherever it happens to be.
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, kDDD))
      .Trigger(returner)
      .Meanwhile([&] { Duel::SendtoHand(returner, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
}

TEST(DD, TheReturnerThatLeftTheExtraDeckIsNotPlaced) {
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  // Destroyed as a Pendulum Monster, the Returner goes to the Extra Deck and its trigger would
  // place it in a Pendulum Zone from there. Moved to the hand in between, it is no longer where
  // the effect looks for it.
  board.Destroy(opponent, returner)
      .Trigger(returner)
      .Meanwhile([&] { Duel::SendtoHand(returner, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_HAND));
}

TEST(DD, TheDoublerFetchesAnotherDDDPendulumOnlyWhileItStays) {
  Board board;
  Card doubler = board.Place(me, LOCATION_PZONE, kDoubler);
  // A face-up copy of the Doubler lies beside the card that can be fetched. The later Offering
  // check lists only the other one, so the effect must exclude its own name.
  board.Place(me, LOCATION_EXTRA, kDoubler, kFaceup);
  Card other = board.Place(me, LOCATION_EXTRA, kReturner, kFaceup);
  board.Activate(doubler, 0).Meanwhile([&] { Duel::SendtoHand(doubler, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_EXTRA));
  // Two turn ends bring play back to the same player, so the new copy is tried on a fresh turn and
  // the earlier activation, which fetched nothing, cannot stand in its way.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(board.Place(me, LOCATION_PZONE, kDoubler), 0).Offering({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

TEST(DD, TheDoublerTributesADDDMonsterAndDoublesItsBattleTargetsOriginalAttack) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Card ddd = board.Place(me, LOCATION_MZONE, kDDD);
  board.Place(me, LOCATION_MZONE, kDD);
  board.SpecialSummon(doubler).Choose(ddd).Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(ddd.IsLocation(LOCATION_GRAVE));
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 500},
                              {.position = POS_FACEUP_DEFENSE});
  // The Doubler's ATK becomes twice the target's original 1500, that is 3000, and 3000 against 500
  // DEF pierces for 2500. With its usual 2500 ATK the damage would be only 2000. Reading 2500 ATK
  // afterwards shows that the change does not outlast the battle.
  board.Attack(doubler, defender).Trigger(doubler).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2500);  // 3000 through a 500 DEF
  EXPECT_EQ(doubler.GetAttack(), 2500);
}

// Its battle target turned face-down and back while its link waits is still in the battle: the
// ATK is doubled all the same and pierces the 500 DEF.
TEST(DD, TheDoublerDoublesAgainstATargetStillInTheBattle) {
  Board board;
  Card doubler = board.Place(me, LOCATION_MZONE, kDoubler);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 500},
                              {.position = POS_FACEUP_DEFENSE});
  board.Attack(doubler, defender)
      .Trigger(doubler)
      .Meanwhile([&] { Undergo(defender, Disturbance::kTurnedAndBack); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2500);
}

TEST(DD, TheDoublerSurvivesItsFirstLostBattleWithoutDamageButNotTheNext) {
  Board board;
  Card doubler = board.Place(me, LOCATION_MZONE, kDoubler);
  board.Affect(doubler, EFFECT_EXTRA_ATTACK, 1);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Destroy(opponent, doubler).Resolve();  // an effect spends nothing
  EXPECT_FALSE(doubler.IsOnField());
  Card second = board.Place(me, LOCATION_MZONE, kDoubler);
  // The extra attack allows two battles against the same monster in one turn, which is needed to
  // tell the protected first loss from the second.
  board.Affect(second, EFFECT_EXTRA_ATTACK, 1);
  // Its ATK trigger is declined so that the Doubler loses: doubling the target's 3000 would give
  // it 6000. It fights at 2500 instead, survives the first time and takes no damage. The second
  // time it is destroyed and its player loses 3000 - 2500 = 500.
  board.Attack(second, strong).Decline(second).Resolve();
  EXPECT_TRUE(second.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Attack(second, strong).Decline(second).Resolve();
  EXPECT_FALSE(second.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

// ---- The Extra Deck monsters

TEST(DD, TheShufflerFusesWithFaceupBanishedMaterialsIntoTheDeck) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler);
  Card fusion = board.Place(me, LOCATION_EXTRA, kAbsorber);
  Card field = board.Place(me, LOCATION_MZONE, kDDD);
  // One banished monster is face-up and the next is face-down. Only the face-up one may be offered
  // as material, next to the field monster and the Shuffler itself.
  Card banished = board.Place(me, LOCATION_REMOVED, kDDD, kFaceup);
  board.Place(me, LOCATION_REMOVED, kDDD, {.position = POS_FACEDOWN});
  // The activation declares one card to the Deck, although two materials go there in the end, and
  // names all three places they may come from. The materials are then checked in the Deck, not in
  // the Graveyard where Fusion Materials usually go.
  board.Activate(shuffler, 0)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_TODECK, 1, me,
                           LOCATION_HAND | LOCATION_MZONE | LOCATION_REMOVED);
      })
      .Choose(fusion)
      .Offering({shuffler, field, banished})
      .Choose({field, banished})
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(field.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(banished.IsLocation(LOCATION_DECK));
  // A second Fusion Monster and two more DDD monsters are supplied, so everything a further fusion
  // would need is at hand and the refusal comes down to the turn's limit.
  board.Place(me, LOCATION_EXTRA, kAbsorber);
  board.Fill(me, LOCATION_HAND, 2, kDDD);
  EXPECT_FALSE(board.CanActivate(shuffler, 0)) << "once per turn by name";
}

TEST(DD, TheBanishedShufflerPlacesContractsUpToItsDDDMonstersAndFreeZones) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler);
  Card first = board.Place(me, LOCATION_GRAVE, kContract);
  Card second = board.Place(me, LOCATION_REMOVED, kContract, kFaceup);
  // This Spell has the contract set code but is not Continuous, and so must be missing from the
  // offered targets.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_DARK_CONTRACT}});
  // Two DDD monsters are on the field to allow two targets, since the number of contracts is
  // capped by them.
  board.Place(me, LOCATION_MZONE, kDDD);
  board.Place(me, LOCATION_MZONE, kDDD);
  Card watcher = board.PlaceTargetWatcher(opponent);
  Card after = board.Place(opponent, LOCATION_HAND);
  // Two contracts are targeted while there is room for both. Four of the five Spell & Trap Zones
  // are then filled before the link resolves, so one is left and the player must choose again
  // which target to place. The limit by free zones is therefore applied at resolution, and the
  // contract not chosen stays in the Graveyard.
  board.BanishAmidEffect(opponent, shuffler, after)
      .Trigger(shuffler)
      .Offering({first, second})
      .Choose({first, second})
      .Respond(watcher)
      .Meanwhile([&] { board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .By(me)
      .Choose(second)
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(second.IsFaceup());
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // they were targeted
  // Clearing the zones gives the second copy room to place contracts, which are now back in the
  // Graveyard, so a full field cannot explain why it is not offered.
  board.Destroy(opponent, Duel::GetFieldGroup(me, LOCATION_SZONE)).Resolve();
  Card copy = board.Place(me, LOCATION_MZONE, kShuffler);
  board.Banish(opponent, copy).NeverOffering(copy).Resolve();  // once per turn by name
}

// Special Summons it to its owner's field by a monster's effect, which the Reviver does not negate.
Play SummonByMonster(Board& board, Card monster) {
  // The owner is read from the card, so a monster placed for the opponent is summoned by the
  // opponent to their own field, which the first case of the next test relies on. The lambda
  // captures by value because the Play is returned unresolved, and references to these locals
  // would not outlive the function. The caller adds its expectations and must call Resolve.
  Player owner = monster.GetOwner();
  return board.Do(
      owner, [monster, owner](const Call&) { Duel::SpecialSummon(monster, owner); }, TYPE_MONSTER);
}

TEST(DD, TheReviverAnswersAnotherOfYourDDMonstersBeingSummoned) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card dead = board.Place(me, LOCATION_GRAVE, kDD);
  // Two summons that must not be answered come first: a DD monster on the opponent's side, then a
  // monster without the set code on the Reviver's own side. A revival target is already in the
  // Graveyard, so only the summoned monster can be what disqualifies them.
  SummonByMonster(board, board.Place(opponent, LOCATION_HAND, kDD))
      .NeverOffering(reviver)
      .Resolve();
  Card outsider = board.Place(me, LOCATION_HAND, {});
  SummonByMonster(board, outsider).NeverOffering(reviver).Resolve();
  board.Destroy(opponent, outsider).Resolve();
  Card summoned = board.Place(me, LOCATION_HAND, kDD);
  // This summon is written out by hand because a draw must follow it within the same effect. A
  // trigger that could answer only the last thing to happen would miss its timing here, and the
  // Reviver still has to be offered.
  board
      .Do(
          me,
          [summoned](const Call& call) {
            Duel::SpecialSummon(summoned, call.tp);
            Duel::BreakEffect();  // the summon is not the last thing done
            Duel::Draw(call.tp, 1, REASON_EFFECT);
          },
          TYPE_MONSTER)
      .Trigger(reviver)
      .Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_MZONE));
  // The first revival emptied the Graveyard of its target, so another is added before checking
  // that a second summon is not answered.
  Card again = board.Place(me, LOCATION_GRAVE, kDD);
  SummonByMonster(board, board.Place(me, LOCATION_HAND, kDD))
      .NeverOffering(reviver)
      .Resolve();  // once per turn by name
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));
}

TEST(DD, TheReviverNegatesSpellsAndTrapsOnlyInItsPlayersTurn) {
  // The pairs are the turn player and the owner of the trap. In the first two cases it is the
  // Reviver's player's turn, and the trap is negated whether the opponent or that player activates
  // it. In the third it is the opponent's turn and the effect must stay silent.
  for (auto [turn, owner] : {std::pair(me, opponent), {me, me}, {opponent, opponent}}) {
    Board board({.turn_player = turn});
    Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
    Card trap = board.PlaceQuick(owner, TYPE_TRAP, action::Recover(500));
    Card second = board.PlaceQuick(owner, TYPE_TRAP, action::Recover(500));
    if (turn == me) {
      // The first trap is negated, so its owner stays at 8000 instead of gaining 500. The second
      // goes through, which is why both branches meet at 8500 below.
      board.Activate(trap).Respond(reviver).Resolve();
      EXPECT_EQ(Duel::GetLP(owner), 8000);
      board.Activate(second).NeverOffering(reviver).Resolve();  // once per turn
    } else {
      board.Activate(trap).NeverOffering(reviver).Resolve();
    }
    EXPECT_EQ(Duel::GetLP(owner), 8500);
  }
}

TEST(DD, TheShutdownXyzNegatesTheOtherCardsOnTheFieldForTheTurn) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kShutdown);
  // Two level 8 DD monsters are the materials for a real Xyz Summon. The negation applies only to
  // an Xyz Monster summoned in this way, as the next test shows from the other side.
  Group materials =
      board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_EFFECT, .setcodes = {SET_DD}, .level = 8});
  Card trap = board.PlaceQuick(opponent);
  Card plain = board.Place(opponent, LOCATION_MZONE, {});
  Card effect = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.SpecialSummon(xyz).Choose(materials).Resolve();
  // The lock both forbids activations and negates effects. The monster without an effect has
  // nothing to negate and must not be marked as disabled, nor may the Xyz Monster negate itself.
  EXPECT_FALSE(board.CanActivate(trap));
  EXPECT_TRUE(effect.IsDisabled());
  EXPECT_FALSE(plain.IsDisabled());
  EXPECT_FALSE(xyz.IsDisabled());
  // Using the sweep removes one of the two materials, so one is left. That rules out a lack of
  // materials as the reason for the refusal a few lines on.
  board.Activate(xyz, 0).ChooseAny().Resolve();  // the sweep
  EXPECT_FALSE(trap.IsOnField());
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  // The sweep needs something to destroy before a second use can be judged, so another of the
  // opponent's Spells is placed face-up.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
  EXPECT_FALSE(board.CanActivate(xyz, 0));
  Card contract = board.Place(me, LOCATION_GRAVE, kContract);
  board.Activate(xyz, 1).Choose(contract).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(contract.IsFacedown());
  Duel::SendtoGrave(xyz, REASON_RULE);  // the lock outlasts it
  EXPECT_TRUE(effect.IsDisabled());
  // The trap here is created after the summon and even after the Xyz Monster is gone, yet it
  // cannot be activated: the ban also reaches cards that arrive later in the turn.
  EXPECT_FALSE(board.CanActivate(board.PlaceQuick(opponent)));
  board.EndTurn().Resolve();
  EXPECT_FALSE(effect.IsDisabled());
}

TEST(DD, TheShutdownXyzLocksNothingUnlessXyzSummoned) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kShutdown);
  Card effect = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Ignoring the revive limit lets an effect summon the Xyz Monster without an Xyz Summon. It
  // arrives, but the opponent's monster keeps its effects.
  board.SummonByEffect(xyz, {.ignore_revive_limit = true}).Resolve();
  EXPECT_FALSE(effect.IsDisabled());
}

TEST(DD, ThePendulumXyzSummonsADDDXyzFromItsScaleBesideAnotherDDScale) {
  const Plain family = {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}};
  const Plain other = {.type = TYPE_EFFECT | TYPE_PENDULUM};
  // Each pair gives the other scale and whether the activation must be possible. Only the partner
  // with the DD set code allows it, so the second round stops after the check, having nothing to
  // resolve.
  for (auto [partner, offered] : {std::pair(family, true), {other, false}}) {
    Board board;
    Card scale = board.Place(me, LOCATION_PZONE, kPendulumXyz);
    board.Place(me, LOCATION_PZONE, partner);
    Card xyz = board.Place(me, LOCATION_EXTRA, kShutdown);
    EXPECT_EQ(board.CanActivate(scale), offered);
    if (!offered) continue;
    board.Activate(scale).Resolve();
    EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
    // The Xyz Monster comes out without materials, since an effect summons it and nothing is
    // attached afterwards.
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
  }
}

TEST(DD, ThePendulumXyzThatLeftItsZoneSummonsNothing) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kPendulumXyz);
  board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}});
  Card xyz = board.Place(me, LOCATION_EXTRA, kShutdown);
  // The scale card leaves its zone while the link waits, so nothing may be summoned although the
  // partner and the Xyz Monster are still in place.
  board.Activate(scale).Meanwhile([&] { Duel::SendtoHand(scale, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_EXTRA));
}

TEST(DD, ThePendulumXyzGuardsPendulumsAndDestroysOneForEach) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kPendulumXyz);
  // Two materials are attached so that one remains after the effect's cost. The refusal at the end
  // then tests the limit per turn and not an empty stack.
  board.Attach(xyz);
  board.Attach(xyz);
  Card pendulum = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  Card first = board.Place(opponent, LOCATION_MZONE, {});
  Card second = board.Place(opponent, LOCATION_MZONE, {});
  board.Destroy(opponent, pendulum).Resolve();
  EXPECT_TRUE(pendulum.IsOnField());
  // The Xyz Monster is itself a Pendulum Monster, so with the other one there are two and two
  // targets are chosen. The ChooseAny before them answers the prompt for the material.
  board.Activate(xyz, 2).ChooseAny().Choose({first, second}).Resolve();
  EXPECT_FALSE(first.IsOnField());
  EXPECT_FALSE(second.IsOnField());
  board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(xyz, 2));  // once per turn
}

TEST(DD, ThePendulumXyzNeedsAsManyOpposingMonstersAsItsPendulums) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kPendulumXyz);
  board.Attach(xyz);
  // With the Xyz Monster this makes three Pendulum Monsters against two opposing ones. The effect
  // must find one target for each, so it cannot be activated at all, rather than destroy as many
  // as there are.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM});
  board.Place(opponent, LOCATION_MZONE, {});
  board.Place(opponent, LOCATION_MZONE, {});
  EXPECT_FALSE(board.CanActivate(xyz, 2));
}

TEST(DD, ThePendulumXyzTakesAMaterialOnItsXyzSummonAndReturnsAsAScale) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kPendulumXyz);
  Group materials =
      board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_EFFECT, .setcodes = {SET_DDD}, .level = 8});
  Card extra = board.Place(me, LOCATION_EXTRA,
                           {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}}, kFaceup);
  // The Xyz Summon uses two materials, and the trigger attaches the face-up DD Pendulum Monster
  // from the Extra Deck as a third.
  board.SpecialSummon(xyz).Choose(materials).Trigger(xyz).Resolve();
  EXPECT_EQ(xyz.GetOverlayCount(), 3);
  EXPECT_TRUE(extra.IsLocation(LOCATION_OVERLAY));
  // At 5000 ATK this monster is sure to win the battle, so the Xyz Monster is destroyed and its
  // second trigger moves it to a Pendulum Zone.
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Attack(xyz, strong).Trigger(xyz).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_PZONE));
}

// ---- The Main Deck monsters and the Dark Contract card

TEST(DD, TheFetcherTakesAMonsterFromTheGraveyardOrAPendulumFromTheExtraDeck) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_HAND, kFetcher);
  Card dead = board.Place(me, LOCATION_GRAVE, kDD);
  // A contract has a Dark Contract set code but is no monster, so it is only a decoy beside the
  // monster in the Graveyard. Since that monster and the Extra Deck card are both possible, the
  // player is asked which effect to use, and option 1 takes the Pendulum Monster.
  board.Place(me, LOCATION_GRAVE, kContract);
  Card pendulum = board.Place(me, LOCATION_EXTRA,
                              {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}}, kFaceup);
  board.Summon(fetcher).Trigger(fetcher).Option(1).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(dead.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_HAND, kFetcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();  // once per turn by name
}

TEST(DD, TheFetcherWithOnlyTheGraveyardLeftTargetsThere) {
  Board board;
  Card fetcher = board.Place(me, LOCATION_HAND, kFetcher);
  Card dead = board.Place(me, LOCATION_GRAVE, kDD);
  // Unlike the card in the test above, this one is not placed face-up in the Extra Deck, so it
  // cannot be taken. Only the Graveyard effect remains and no Option prompt is expected.
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}});
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(fetcher, after).Trigger(fetcher).Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_HAND));
}

TEST(DD, TheSacrificerSendsAFaceupFamilyCardAndIsBanishedOnLeaving) {
  Board board;
  // The Sacrificer can be activated from the Graveyard as well as from the hand. The cost accepts
  // a family card in the hand or face-up on the field, so the face-down contract, the monster
  // without the set code and the other copy must all be missing from the offer.
  Card sacrificer = board.Place(me, LOCATION_GRAVE, kSacrificer);
  Card contract = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  board.Place(me, LOCATION_SZONE, kContract, {.position = POS_FACEDOWN});
  Card copy = board.Place(me, LOCATION_HAND, kSacrificer);
  Card hand = board.Place(me, LOCATION_HAND, kDD);
  board.Place(me, LOCATION_HAND, {});
  board.Activate(sacrificer).Offering({contract, hand}).Choose(contract).Resolve();
  EXPECT_TRUE(sacrificer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(contract.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  // Having summoned itself, it must be banished when it leaves the field, so destruction sends it
  // there and not to the Graveyard.
  board.Destroy(opponent, sacrificer).Resolve();
  EXPECT_TRUE(sacrificer.IsLocation(LOCATION_REMOVED));
}

TEST(DD, TheSacrificerWithFullZonesMustFreeOne) {
  Board board;
  Card sacrificer = board.Place(me, LOCATION_HAND, kSacrificer);
  Card monster = board.Place(me, LOCATION_MZONE, kDD);
  // With the DD monster these four fill all five Monster Zones. Sending the family card in the
  // hand would free no zone, so the Offering check allows only the one on the field.
  board.Fill(me, LOCATION_MZONE, 4);
  board.Place(me, LOCATION_HAND, kDD);
  board.Activate(sacrificer).Offering({monster}).Resolve();
  EXPECT_TRUE(sacrificer.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kSacrificer)));
}

TEST(DD, TheLevelerChangesALevelAndThenLocksSpecialSummonsEvenWithoutItsTarget) {
  Board board;
  Card leveler = board.Place(me, LOCATION_MZONE, kLeveler);
  Card target = board.Place(me, LOCATION_MZONE, kDD);
  board.Activate(leveler).Choose(target).Announce(7).Resolve();
  EXPECT_EQ(target.GetLevel(), 7);
  EXPECT_FALSE(board.CanActivate(leveler));
  // After resolving, a monster without the set code may not be Special Summoned while a DD monster
  // may. Asking Duel directly tests the restriction without playing out a summon.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, {}), {}));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kDD), {}));
  board.EndTurn().Resolve();
  EXPECT_EQ(target.GetLevel(), 4);

  Board other;
  leveler = other.Place(me, LOCATION_MZONE, kLeveler);
  target = other.Place(me, LOCATION_MZONE, kDD);
  other.Activate(leveler)
      .Choose(target)
      .Announce(3)
      .Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Resolve();
  // The target went to the hand before the level could change, but the restriction does not depend
  // on it and must apply all the same.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other.Place(me, LOCATION_HAND, {}), {}));
}

TEST(DD, TheContractSummonsANegatedDDDMonsterAndFusesWithIt) {
  Board board;
  Card contract = board.Place(me, LOCATION_SZONE, kContractCard, kFaceup);
  Card ddd = board.Place(me, LOCATION_HAND,
                         {.type = TYPE_EFFECT, .setcodes = {SET_DDD}, .race = RACE_FIEND});
  Card other = board.Place(me, LOCATION_MZONE, kDD);
  Card fusion = board.Place(me, LOCATION_EXTRA, kAbsorber);
  Card ddd2 = board.Place(me, LOCATION_MZONE, kDDD);
  // The fusion effect depends on a monster that this contract summoned, so it must be refused even
  // though a DDD monster, a DD monster and a Fusion Monster are already there. Effect 0 has to be
  // used first.
  EXPECT_FALSE(board.CanActivate(contract, 1));  // nothing it summoned yet
  board.Activate(contract, 0).Resolve();
  EXPECT_TRUE(ddd.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(ddd.IsDefensePos());
  EXPECT_TRUE(ddd.IsDisabled());
  board.Place(me, LOCATION_HAND, kDDD);
  EXPECT_FALSE(board.CanActivate(contract, 0));  // once per turn
  // The monster the contract summoned is used together with a DDD monster already on the field,
  // and the uninvolved DD monster must stay where it is.
  board.Activate(contract, 1).Choose(fusion).Choose({ddd, ddd2}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsOnField());
}

TEST(DD, TheContractCostsItsPlayer2000InEachOfTheirStandbyPhases) {
  Board board;
  Card contract = board.Place(me, LOCATION_SZONE, kContractCard, kFaceup);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Forced(contract).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6000);
  board.EndTurn().Resolve();
  // The payment is already on the chain when the contract leaves the field. The total has to stay
  // at 6000: a second payment would have brought it to 4000.
  board.EndTurn()
      .Forced(contract)
      .Meanwhile([&] { Duel::SendtoHand(contract, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(Duel::GetLP(me), 6000);
}

// ---- The DD family's other cards

TEST(DD, TheSpenderDestroysContractsToSummonItselfAndShiftsItsLevel) {
  Board board;
  Card spender = board.Place(me, LOCATION_PZONE, kSpender);
  Card first = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  Card second = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  // Protected from destruction by effects, this contract is chosen as a target but stays on the
  // field. It shows that the level shift counts cards destroyed and not cards targeted: one of two
  // goes, and option 1 lowers the level from 4 to 3, where two would have made it 2.
  board.Affect(second, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Place(me, LOCATION_SZONE, kContract, {.position = POS_FACEDOWN});
  board.Affect(opponent, EFFECT_CANNOT_SPECIAL_SUMMON);  // the summon is its player's
  board.Activate(spender).Choose({first, second}).Yes().Option(1).Resolve();
  EXPECT_TRUE(spender.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(first.IsOnField());
  EXPECT_EQ(spender.GetLevel(), 3);  // one destroyed
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kDD), {}));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kDDD), {}));
}

TEST(DD, TheSpenderAtLevelOneCanOnlyRaise) {
  Board board;
  Card spender = board.Place(me, LOCATION_PZONE, kSpender);
  board.Affect(spender, EFFECT_CHANGE_LEVEL, 1);
  Card contract = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  // Checked before the activation, a DD monster can still be Special Summoned. The restriction
  // seen in the test above therefore comes from using the effect, not from having the Spender in
  // its zone.
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kDD), {}));
  // Lowering level 1 would lead to 0, so raising is the only choice left and no Option prompt
  // follows the Yes. One contract destroyed makes the level 2.
  board.Activate(spender).Choose(contract).Yes().Resolve();
  EXPECT_EQ(spender.GetLevel(), 2);
}

TEST(DD, TheSpenderAsMaterialFromTheFieldGrantsTheShuffle) {
  Board board;
  Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler);
  Card spender = board.Place(me, LOCATION_MZONE, kSpender);
  Card ddd = board.Place(me, LOCATION_MZONE, kDDD);
  Card fusion = board.Place(me, LOCATION_EXTRA, kAbsorber);
  Card contract = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {});
  // The Shuffler returns its materials to the Deck, so the Spender must lend its effect even when
  // it does not go to the Graveyard.
  board.Activate(shuffler, 0).Choose(fusion).Choose({spender, ddd}).Resolve();
  // An ASSERT ends the test here if the fusion failed, since everything below activates the Fusion
  // Monster.
  ASSERT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  // The lent effect shuffles the contract into the Deck, destroys the target and gives 1000 Life
  // Points, 8000 to 9000.
  board.Activate(fusion).Choose(theirs).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_DECK));
  EXPECT_FALSE(theirs.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 9000);
  EXPECT_FALSE(board.CanActivate(fusion));
}

// A contract banished and returned while the link waits is a new card and no longer a target: with
// one target left the Spender is summoned and shifts by 1; with none it stays in its zone. Gone to
// the hand itself, it destroys nothing.
TEST(DD, TheSpenderCountsOnlyTheTargetsThatStayed) {
  for (const char* board_case : {"one of two moved on", "the only one moved on", "itself gone"}) {
    SCOPED_TRACE(board_case);
    // Copying the name into a string makes the comparisons below compare text. Between two char
    // pointers, == would compare addresses.
    std::string what = board_case;
    Board board;
    Card spender = board.Place(me, LOCATION_PZONE, kSpender);
    Card first = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
    Card second = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
    Group targets = what == "one of two moved on" ? Group(std::vector<Card>{first, second}) : first;
    // The Play is kept in a variable because the prompts differ from case to case: Yes and Option
    // are expected only where the Spender is summoned. The lambda may capture by reference since
    // the Play is resolved before these locals go out of scope.
    Play play = board.Activate(spender).Choose(targets).Meanwhile([&] {
      if (what == "itself gone") {
        Duel::SendtoHand(spender, REASON_EFFECT);
      } else {
        BanishAndReturn(first);
      }
    });
    if (what == "one of two moved on") {
      play.Yes().Option(0).Resolve();
      EXPECT_TRUE(spender.IsLocation(LOCATION_MZONE));
      EXPECT_TRUE(first.IsOnField());
      EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
      // Option 0 raises the level, and the one contract destroyed takes it from 4 to 5. Counting
      // the contract that was banished and returned would give 6.
      EXPECT_EQ(spender.GetLevel(), 5);
      continue;
    }
    play.Resolve();
    EXPECT_FALSE(spender.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(first.IsOnField());
  }
}

// The lent shuffle: a target banished and returned while it waits is not destroyed and gives no
// Life Points, though the contract is shuffled; and the monster turned face-down and up has lost
// what it was lent.
TEST(DD, TheSpendersLentShuffleOnABoardThatMoved) {
  for (bool target_moved : {true, false}) {
    SCOPED_TRACE(target_moved ? "target banished and returned" : "monster turned face-down and up");
    Board board;
    Card shuffler = board.Place(me, LOCATION_MZONE, kShuffler);
    Card spender = board.Place(me, LOCATION_MZONE, kSpender);
    Card ddd = board.Place(me, LOCATION_MZONE, kDDD);
    Card fusion = board.Place(me, LOCATION_EXTRA, kAbsorber);
    Card contract = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {});
    board.Activate(shuffler, 0).Choose(fusion).Choose({spender, ddd}).Resolve();
    ASSERT_TRUE(fusion.IsLocation(LOCATION_MZONE));
    // In this round there is no activation to resolve: the check is that the Fusion Monster no
    // longer has the effect, although the contract and a target are both still available.
    if (!target_moved) {
      TurnFaceDownAndUp(fusion);
      EXPECT_FALSE(board.CanActivate(fusion));
      continue;
    }
    board.Activate(fusion).Choose(theirs).Meanwhile([&] { BanishAndReturn(theirs); }).Resolve();
    EXPECT_TRUE(contract.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(theirs.IsOnField());
    EXPECT_EQ(Duel::GetLP(me), 8000);
  }
}

TEST(DD, TheAbsorberBouncesAFamilyCardToTakeAnotherOpposingMonster) {
  Board board;
  Card absorber = board.Place(me, LOCATION_MZONE, kAbsorber);
  Card contract = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card taken = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  // Each prompt has a single candidate, so no Choose is needed: the contract is the card to
  // return, and the monster being attacked cannot be the one taken. Taking the other changes the
  // number of opposing monsters, so the Yes confirms the attack.
  board.Attack(absorber, defender).Trigger(absorber).Yes().Resolve();  // the attack goes on
  EXPECT_TRUE(contract.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(contract, opponent));
  EXPECT_EQ(taken.GetEquipTarget(), absorber);
  // The equipped monster adds its ATK to the Absorber's own: 2600 + 1200 = 3800.
  EXPECT_EQ(absorber.GetAttack(), 2600 + 1200);
  EXPECT_FALSE(defender.IsOnField());
}

TEST(DD, TheAbsorberTurnedFacedownTakesNothing) {
  Board board;
  Card absorber = board.Place(me, LOCATION_MZONE, kAbsorber);
  Card contract = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(absorber, defender)
      .Trigger(absorber)
      .Meanwhile([&] { Duel::ChangePosition(absorber, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Returning the contract still happens, but a face-down monster cannot be given the equip. With
  // the opposing monsters unchanged, the attack needs no confirmation.
  EXPECT_TRUE(contract.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(DD, TheAbsorberAttackingDirectlyReturnsItsCardButTakesNothing) {
  Board board;
  Card absorber = board.Place(me, LOCATION_MZONE, kAbsorber);
  // The direct attack permission is needed because the opponent controls a monster. The trigger
  // must still be offered when there is no battle target, and the card is returned without the
  // other monster being taken.
  board.Affect(absorber, EFFECT_DIRECT_ATTACK);
  Card contract = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(absorber).Trigger(absorber).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
}

TEST(DD, TheAbsorberCannotTakeTheMonsterItBattles) {
  Board board({.turn_player = opponent});
  Card absorber = board.Place(me, LOCATION_MZONE, kAbsorber);
  // The contract could be returned, so the lack of an offer is due to the attacker being the
  // opponent's only monster. The effect needs a different one to take.
  board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(attacker, absorber).NeverOffering(absorber).Resolve();
  EXPECT_TRUE(absorber.IsOnField());
}

TEST(DD, ThePowererCountsDifferentContractsAndDestroysItself) {
  Board board;
  Card powerer = board.Place(me, LOCATION_PZONE, kPowerer);
  Card fiend = board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND, .attack = 1000});
  board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND});
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  // The same contract is on the field and in the Graveyard and counts once, the other in the
  // Graveyard makes two, and the face-down one adds nothing. Two contracts raise the Fiend from
  // 1000 to 2000.
  board.Place(me, LOCATION_SZONE, kContractCard, kFaceup);
  board.Place(me, LOCATION_GRAVE, kContractCard);
  board.Place(me, LOCATION_GRAVE, kContract);
  board.Place(me, LOCATION_SZONE,
              {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_DARK_CONTRACT}},
              {.position = POS_FACEDOWN});
  board.Activate(powerer, 0).Choose(fiend).Resolve();
  EXPECT_EQ(fiend.GetAttack(), 2000);
  EXPECT_TRUE(powerer.IsLocation(LOCATION_EXTRA));
}

TEST(DD, ThePowererSummonsItselfBesideADDMonsterAndDrawsOrSearches) {
  Board board;
  Card powerer = board.Place(me, LOCATION_HAND, kPowerer);
  // The effect must be refused while its player controls no DD monster, and becomes available once
  // one is placed.
  EXPECT_FALSE(board.CanActivate(powerer, 1));
  board.Place(me, LOCATION_MZONE, kDD);
  board.Activate(powerer, 1).Resolve();
  EXPECT_TRUE(powerer.IsDefensePos());
  Card revived = board.Place(me, LOCATION_GRAVE, kPowerer);
  Card found = board.Place(me, LOCATION_DECK, kDD);
  Card after = board.Place(me, LOCATION_HAND);
  // This copy is summoned from the Graveyard, not by Pendulum Summon, and its trigger then
  // searches the DD monster placed in the Deck. The next test covers the Pendulum Summon, which
  // leads to a draw instead.
  board.SummonAmidEffect(revived, after).Trigger(revived).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

TEST(DD, ThePowererPendulumSummonedDrawsForADiscard) {
  Board board;
  // The Five Scale reads 1 here and not 5 because the Returner beside it is a family card, which
  // widens the range enough for the Powerer.
  Card left = board.Place(me, LOCATION_PZONE, kFiveScale);  // 1
  board.Place(me, LOCATION_PZONE, kReturner);               // 8
  Card powerer = board.Place(me, LOCATION_HAND, kPowerer);
  Card discarded = board.Place(me, LOCATION_HAND, kContract);
  board.Place(me, LOCATION_HAND, {});
  board.Place(me, LOCATION_DECK, kDD);
  // The hand is counted beforehand so the final check needs no assumption about its size. The
  // Powerer is summoned and the contract discarded, which takes two cards away, and the draw adds
  // one.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  // Its player and count go with the link, though the draw targets no player.
  board.SpecialSummon(left)
      .Choose(powerer)
      .Trigger(powerer)
      .Offering({discarded})
      .Inspect([] {
        Effect draw = Duel::GetChainInfo(1).triggering_effect;
        EXPECT_EQ(draw.GetCategory(), CATEGORY_DRAW);
        EXPECT_TRUE(draw.IsHasProperty(EFFECT_FLAG_DELAY));
        EXPECT_FALSE(draw.IsHasProperty(EFFECT_FLAG_PLAYER_TARGET));
        EXPECT_EQ(Duel::GetChainInfo(1).target_player, me);
      })
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 2 + 1);
}

TEST(DD, TheLevelerLeavesAFacedownTargetAlone) {
  Board board;
  Card leveler = board.Place(me, LOCATION_MZONE, kLeveler);
  Card target = board.Place(me, LOCATION_MZONE, kDD);
  board.Activate(leveler)
      .Choose(target)
      .Announce(7)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again, the target must read its usual level 4. A change applied while it was
  // face-down would show as the announced 7.
  board.ChangePosition(me, target, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(target.GetLevel(), 4);
}

TEST(DD, TheAbsorberAnswersOnlyOneBattleATurn) {
  Board board;
  Card absorber = board.Place(me, LOCATION_MZONE, kAbsorber);
  board.Affect(absorber, EFFECT_EXTRA_ATTACK, 1);
  board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  // A second contract is left after the first battle, so the Absorber could still pay for another
  // use and only the turn's limit holds it back.
  Card second = board.Place(me, LOCATION_SZONE, kContract, kFaceup);
  // A DEF of 3000 is above the Absorber's 2600 ATK, and equipping a monster with 0 ATK adds
  // nothing. The attacked monster therefore survives the first battle and can be attacked again.
  board.Fill(opponent, LOCATION_MZONE, 3, {.attack = 0, .defense = 3000},
             {.position = POS_FACEUP_DEFENSE});
  Card defender = Duel::GetFieldCard(opponent, LOCATION_MZONE, 0);
  // The two ChooseAny calls pick the contract to return and the monster to take. With the opposing
  // monsters reduced from three to two, Yes continues the attack and the target has to be named
  // again.
  board.Attack(absorber, defender)
      .Trigger(absorber)
      .ChooseAny()
      .ChooseAny()
      .Yes()
      .Choose(defender)
      .Resolve();
  board.Attack(absorber, defender).NeverOffering(absorber).Resolve();
  EXPECT_EQ(absorber.GetEquipGroup().size(), 1u);
  (void)second;
}

// The Five Scale's and the Fetcher's additions from the Extra Deck are declared for no player:
// here the cards are the opponent's.
TEST(DD, TheAdditionsFromTheExtraDeckAreDeclaredForNoPlayer) {
  for (Passcode code : {kFiveScale, kFetcher}) {
    SCOPED_TRACE(code);
    Board board({.turn_player = opponent});
    // One card serves both rounds: its DARK attribute suits the Five Scale and its DD set code
    // suits the Fetcher, and both effects want it face-up.
    board.Place(
        opponent, LOCATION_EXTRA,
        {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}, .attribute = ATTRIBUTE_DARK},
        kFaceup);
    Card card = board.Place(opponent, LOCATION_HAND, code);
    board.Summon(card)
        .Trigger(card)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
}

}  // namespace

// What the cards take at resolution is declared for no player, whoever uses them: here their user
// is the opponent.
TEST(DD, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the locker's contract search");
    // With the opponent using the cards, a declaration that simply followed its user would name
    // the opponent, and the PLAYER_0 expected in each block would not match. The blocks each build
    // their own Board, so they share no cards.
    Board board({.turn_player = opponent});
    Card locker = board.Place(opponent, LOCATION_HAND, kLocker);
    board.Place(opponent, LOCATION_DECK, kContract);
    board.Summon(locker)
        .Trigger(locker)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the doubler's fetch from the Extra Deck");
    Board board({.turn_player = opponent});
    Card doubler = board.Place(opponent, LOCATION_PZONE, kDoubler);
    // The fetched card has to have another name than the Doubler, so the Returner is used.
    board.Place(opponent, LOCATION_EXTRA, kReturner, kFaceup);
    board.Activate(doubler, 0)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Pendulum Xyz's summon");
    Board board({.turn_player = opponent});
    Card scale = board.Place(opponent, LOCATION_PZONE, kPendulumXyz);
    // A DD partner in the other zone is what makes the activation possible at all, as the test
    // with the two partners shows.
    board.Place(opponent, LOCATION_PZONE,
                {.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}});
    board.Place(opponent, LOCATION_EXTRA, kShutdown);
    board.Activate(scale)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the contract's summon from the hand");
    Board board({.turn_player = opponent});
    Card contract = board.Place(opponent, LOCATION_SZONE, kContractCard, kFaceup);
    // The same description as in the earlier contract test is used, a DDD Fiend in the hand, so
    // that effect 0 has a monster to summon.
    board.Place(opponent, LOCATION_HAND,
                {.type = TYPE_EFFECT, .setcodes = {SET_DDD}, .race = RACE_FIEND});
    board.Activate(contract, 0)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND); })
        .Resolve();
  }
}
