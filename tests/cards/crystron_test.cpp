/*
 * Plays out short duels on a test board and checks where the cards end up, what may still be
 * summoned or activated, and how levels and life points changed. A typical test builds a Board,
 * places cards, then chains the expected offers and choices onto an activation, summon or attack,
 * and Resolve ends that chain before the state is read. The Duel functions are called without
 * naming a Board, and the tests keep one Board alive at a time, even in loops. Many placed cards
 * are decoys that miss a single condition, so a wrong filter shows up as an unexpected offer.
 * Refusals are set up the same way: whatever else the effect needs is in place, so that only the
 * rule under test can explain them.
 */
#include "board.h"

namespace {

constexpr Passcode kBreaker = 25865565;  // destroys a Crystron card to summon itself
constexpr Passcode kCaller = 29838323;   // destroys a card to summon a Crystron Tuner
constexpr Passcode kSynchronizer = 20050865;
constexpr Passcode kHalqifibrax = 13455674;  // 2 or more Tuners + 1 non-Tuner
constexpr Passcode kMetal = 2743001;         // a Synchro Tuner + Synchro non-Tuners
constexpr Passcode kWing = 10732060;
constexpr Passcode kCrusader = 28031913;

// Neither a Tuner nor given a level, so it serves as a target for destruction or a search, and as
// the Crystron card that a search for a Tuner has to pass over.
const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_CRYSTRON}, .race = RACE_MACHINE};
const Plain kMemberTuner = {
    .type = TYPE_EFFECT | TYPE_TUNER, .setcodes = {SET_CRYSTRON}, .race = RACE_MACHINE, .level = 3};

// Only builds the description; the test decides where to place it. It carries no Synchro
// procedure, so a test that needs the card to be Synchro Summonable has to add one itself.
Plain ExtraDeckSynchro(Race race, int level = 7) {
  return {.type = TYPE_EFFECT | TYPE_SYNCHRO, .race = race, .level = level};
}

// ---- The destroy-and-summon monsters

TEST(Crystron, TheBreakerDestroysACrystronCardToSummonItselfFromTheGraveyardAndLocksTheExtraDeck) {
  Board board;
  Card breaker = board.Place(me, LOCATION_GRAVE, kBreaker);
  // A Spell qualifies as well as a monster: what counts is the Crystron setcode on a face-up card
  // its player controls.
  Card member = board.Place(me, LOCATION_SZONE,
                            {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_CRYSTRON}});
  // This card and the next two each miss one condition: the first is face-down, the second has no
  // Crystron setcode, and the third is on the opponent's side. None of them may appear among the
  // offered targets.
  Card facedown = board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  Card plain = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kMember);
  Card machine = board.Place(me, LOCATION_EXTRA, ExtraDeckSynchro(RACE_MACHINE));
  Card dragon = board.Place(me, LOCATION_EXTRA, ExtraDeckSynchro(RACE_DRAGON));
  // Same race as the blocked Extra Deck monster but kept in the hand, so the checks below separate
  // a lock on the Extra Deck from a lock on every non-Machine.
  Card in_hand = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  board.Activate(breaker).Offering({member}).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, machine));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, dragon));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, in_hand));
  (void)facedown, (void)plain, (void)theirs;
}

TEST(Crystron, TheBreakerWithNoFreeZoneNeedsATargetThatFreesOne) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  // Four fillers plus in_zone occupy all five Main Monster Zones. Destroying the Spell would leave
  // them full and the summon impossible, so in_zone has to be the only target offered.
  board.Fill(me, LOCATION_MZONE, 4);
  Card in_zone = board.Place(me, LOCATION_MZONE, kMember);
  Card in_spell_zone = board.Place(
      me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_CRYSTRON}});
  board.Activate(breaker).Offering({in_zone}).Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_MZONE));
  (void)in_spell_zone;
}

TEST(Crystron, TheBreakerLocksEvenWhenItsTargetIsGoneAndIsUsedOncePerTurnByName) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card second = board.Place(me, LOCATION_HAND, kBreaker);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  // Remains on the field as a legal target after the other member has gone. Without it the second
  // copy could be refused for lack of a target, and the name limit would go untested.
  board.Place(me, LOCATION_MZONE, kMember);
  Card dragon = board.Place(me, LOCATION_EXTRA, ExtraDeckSynchro(RACE_DRAGON));
  // The target goes back to the hand between activation and resolution, so nothing is destroyed
  // and the breaker is not summoned. The Extra Deck lock has to be applied regardless of that
  // failure.
  board.Activate(breaker)
      .Choose({member})
      .Meanwhile([&] { Duel::SendtoHand(member, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, dragon));
  EXPECT_FALSE(board.CanActivate(second));
  // Two turn ends bring play back to the same player's turn, where both the lock and the name
  // limit must have run out.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, dragon));
  EXPECT_TRUE(board.CanActivate(second));
}

TEST(Crystron, TheBreakerStaysWhereItWasWhenItLeftTheGraveyardMeanwhile) {
  Board board;
  Card breaker = board.Place(me, LOCATION_GRAVE, kBreaker);
  board.Place(me, LOCATION_MZONE, kMember);
  // The breaker is banished after its effect was activated from the Graveyard. The summon must not
  // follow the card to its new place, even though the effect still resolves.
  board.Activate(breaker)
      .Meanwhile([&] { Duel::Remove(breaker, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(breaker.IsLocation(LOCATION_REMOVED));
}

TEST(Crystron, TheBreakerSendsOneOrTwoCrystronCardsOfDifferentNames) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card caller = board.Place(me, LOCATION_DECK, kCaller);
  // Shares its passcode with caller, so those two could not be sent together. The choice below
  // takes caller and other, which have different names, and leaves this copy in the Deck.
  Card twin = board.Place(me, LOCATION_DECK, kCaller);
  Card other = board.Place(me, LOCATION_DECK, kSynchronizer);
  Card own_name = board.Place(me, LOCATION_DECK, kBreaker);
  // Filled in by the Inspect step while the trigger is on its way to resolving, and examined once
  // the play is over. The ASSERT_TRUE stops the test before an empty optional is dereferenced.
  std::optional<OperationInfo> declared;
  board.Summon(breaker)
      .Trigger(breaker)
      .Inspect([&] { declared = Duel::GetOperationInfo(1, CATEGORY_TOGRAVE); })
      .Choose({caller, other})
      .Resolve();
  ASSERT_TRUE(declared);
  EXPECT_EQ(declared->player, me);
  EXPECT_EQ(declared->places(), LOCATION_DECK);
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE) && other.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(twin.IsLocation(LOCATION_DECK) && own_name.IsLocation(LOCATION_DECK));
}

TEST(Crystron, TheBreakerMaySendNothingAndSendsOncePerTurnByName) {
  Board board;
  Card breaker = board.Place(me, LOCATION_HAND, kBreaker);
  Card second = board.Place(me, LOCATION_HAND, kBreaker);
  Card caller = board.Place(me, LOCATION_DECK, kCaller);
  // Declining leaves the Deck untouched and must not use up the turn's send, which is why the
  // second copy can still trigger below.
  board.Summon(breaker).Decline(breaker).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_DECK));
  board.SummonByEffect(second).Trigger(second).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  Card third = board.Place(me, LOCATION_HAND, kBreaker);
  // The only other card in the Deck was just sent to the Graveyard, so this one gives the third
  // copy something to send. Its silence then comes from the name limit and not from an empty Deck.
  board.Place(me, LOCATION_DECK, kSynchronizer);
  board.SummonByEffect(third).NeverOffering(third).Resolve();
}

TEST(Crystron, TheCallerDestroysAnyFaceupCardToSummonACrystronTuner) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  // Has no Crystron setcode, unlike the breaker's targets: here any face-up card will do.
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card tuner = board.Place(me, LOCATION_DECK, kMemberTuner);
  // The Deck also holds a Crystron monster that is no Tuner and, next, a Tuner that is no
  // Crystron. The summoned monster must be both, which leaves only tuner.
  board.Place(me, LOCATION_DECK, kMember);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT | TYPE_TUNER, .race = RACE_MACHINE});
  Card machine = board.Place(me, LOCATION_EXTRA, ExtraDeckSynchro(RACE_MACHINE));
  // A Machine like the Synchro above but a Fusion Monster, which shows that this lock asks for a
  // Synchro Monster as well as for the race.
  Card fusion =
      board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .race = RACE_MACHINE});
  board.Activate(caller, 0).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE) && tuner.IsControler(me));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, machine));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, fusion));
  // The Crystron monster left in the Deck is something this copy could search for from the
  // Graveyard, so the refusal is down to the name. Using the field effect closes the Graveyard
  // effect too.
  Card in_grave = board.Place(me, LOCATION_GRAVE, kCaller);
  EXPECT_FALSE(board.CanActivate(in_grave));  // one effect of the name per turn
}

TEST(Crystron, TheCallerWithNoFreeZoneTargetsOnlyAMonsterInAMainMonsterZone) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  // With caller these four fill the five Main Monster Zones. Neither the Spell nor the monster in
  // the Extra Monster Zone would open one of them if destroyed, so both stay out of the offer,
  // while caller itself is a legal target.
  Card a = board.Place(me, LOCATION_MZONE), b = board.Place(me, LOCATION_MZONE);
  Card c = board.Place(me, LOCATION_MZONE), d = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Place(me, LOCATION_EMZONE, ExtraDeckSynchro(RACE_MACHINE));
  Card tuner = board.Place(me, LOCATION_DECK, kMemberTuner);
  board.Activate(caller, 0).Offering({caller, a, b, c, d}).Choose({d}).Resolve();
  EXPECT_TRUE(d.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(tuner.IsLocation(LOCATION_MZONE));
}

TEST(Crystron, TheCallerSearchesAnotherCrystronMonsterFromTheGraveyard) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
  Card wanted = board.Place(me, LOCATION_DECK, kBreaker);
  // Two cards the search must skip: one with the caller's own name, and one that is a Crystron
  // card but a Spell. With wanted as the sole match, no choice has to be scripted.
  board.Place(me, LOCATION_DECK, kCaller);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_CRYSTRON}});
  board.Activate(caller).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
  // The reverse order of the earlier check: the Graveyard effect was used first, and now a copy on
  // the field is refused although it has a target and a Crystron Tuner to summon.
  Card on_field = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_DECK, kMemberTuner);
  EXPECT_FALSE(board.CanActivate(on_field));
}

// ---- The Synchro line

TEST(Crystron, TheSynchronizerRevivesAMonsterAndSynchroSummonsWithItBanishingBoth) {
  // The opponent takes the turn because the synchronizer cannot be activated on its own player's
  // turn.
  Board board({.turn_player = opponent});
  Card synchronizer = board.Place(me, LOCATION_MZONE, kSynchronizer);
  Card revived = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 4});
  // Right level but a Tuner; the next card is no Tuner but has level 5. Both must be missing from
  // the offer, so the revival takes a non-Tuner of level 4.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 5});
  Card machine = board.Place(me, LOCATION_EXTRA, kWing);
  Card dragon = board.Place(me, LOCATION_EXTRA, ExtraDeckSynchro(RACE_DRAGON));
  // Gives the Dragon a Synchro procedure of its own. Without one it could never be Synchro
  // Summoned, and its staying in the Extra Deck would say nothing about the race.
  Synchro::AddProcedure(dragon);
  board.Activate(synchronizer)
      .Offering({revived})
      .Choose({revived})
      .Choose({synchronizer})  // the materials, one at a time
      .Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(synchronizer.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(revived.IsLocation(LOCATION_REMOVED));
}

TEST(Crystron, TheSynchronizerIsUsedOncePerTurnByName) {
  Board board({.turn_player = opponent});
  Card synchronizer = board.Place(me, LOCATION_MZONE, kSynchronizer);
  Card second = board.Place(me, LOCATION_MZONE, kSynchronizer);
  Card revived = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 4});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 4});
  board.Place(me, LOCATION_EXTRA, kWing);
  board.Activate(synchronizer).Choose({revived}).Choose({synchronizer}).Resolve();
  // The first Wing has left the Extra Deck, so a new one is added. With another level 4 monster
  // still in the Graveyard, the second copy has all it needs except an unused name.
  board.Place(me, LOCATION_EXTRA, kWing);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Crystron, TheSynchronizerTurnedFacedownMakesNoSynchroSummon) {
  Board board({.turn_player = opponent});
  Card synchronizer = board.Place(me, LOCATION_MZONE, kSynchronizer);
  Card revived = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 4});
  Card machine = board.Place(me, LOCATION_EXTRA, kWing);
  // Turning the synchronizer face-down takes it out of the Synchro Summon but must not undo the
  // first half of the effect: the monster is still revived, and the Wing stays in the Extra Deck.
  board.Activate(synchronizer)
      .Meanwhile([&] { Duel::ChangePosition(synchronizer, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(machine.IsLocation(LOCATION_EXTRA));
}

TEST(Crystron, TheSynchronizerIsUsedOnlyInTheOpponentsMainAndBattlePhases) {
  // The two boards differ only in whose turn it is, so the expected answer is the loop variable
  // itself.
  for (bool opponents_turn : {true, false}) {
    Board board({.turn_player = opponents_turn ? opponent : me});
    Card synchronizer = board.Place(me, LOCATION_MZONE, kSynchronizer);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 4});
    board.Place(me, LOCATION_EXTRA, kWing);
    EXPECT_EQ(board.CanActivate(synchronizer), opponents_turn);
  }
}

TEST(Crystron, TheSynchronizerLeavesTheMonsterNegatedWhenNoSynchroSummonIsLeft) {
  Board board({.turn_player = opponent});
  Card synchronizer = board.Place(me, LOCATION_MZONE, kSynchronizer);
  Card revived = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 4});
  Card machine = board.Place(me, LOCATION_EXTRA, kWing);
  // Removing the only Synchro Monster after activation leaves the revived monster on the field
  // with its effects negated.
  board.Activate(synchronizer)
      .Meanwhile([&] { Duel::SendtoGrave(machine, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(revived.IsDisabled());
  // Both cards must now go to the Graveyard in the ordinary way. Banishing belongs to their use as
  // Synchro Material, not to leaving the field by other means.
  board.Destroy(opponent, Group::FromCards({revived, synchronizer})).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_GRAVE) && synchronizer.IsLocation(LOCATION_GRAVE));
}

TEST(Crystron, TheTunerSynchroBanishesUpToItsMaterialCount) {
  for (bool grave_locked : {false, true}) {
    Board board;
    Card synchro = board.Place(me, LOCATION_EXTRA, kHalqifibrax);
    Card t1 = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
    Card t2 = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
    Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 4});
    Card field = board.Place(opponent, LOCATION_MZONE);
    Card grave = board.Place(opponent, LOCATION_GRAVE);
    // This Spell and the card in the synchro's own player's Graveyard must not be offered: only
    // the opponent's monsters count.
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    board.Place(me, LOCATION_GRAVE);
    if (grave_locked) board.Affect(opponent, kBanishFromFieldInstead);
    Card watcher = board.PlaceTargetWatcher(opponent);
    // The first Choose picks the three materials for the summon. Three materials allow up to three
    // banishments, so both candidates can be taken. The play is kept in a variable because the two
    // cases script different offers from here on.
    Play play = board.SpecialSummon(synchro).Choose({t1, t2, other}).Trigger(synchro);
    if (grave_locked) {
      play.Offering({field}).Choose({field}).Respond(watcher).Resolve();
    } else {
      play.Offering({field, grave}).Choose({field, grave}).Respond(watcher).Resolve();
    }
    // Life points start at 8000. The extra 100 is the visible mark of the watcher's response to
    // being targeted, and it is the same whether one card was targeted or two.
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    EXPECT_TRUE(field.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(grave.IsLocation(LOCATION_REMOVED), !grave_locked);
  }
}

TEST(Crystron, TheTunerSynchroAnswersASummonThatWasNotTheLastThingDone) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kHalqifibrax);
  Card material = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 3});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card after = board.Place(me, LOCATION_HAND);
  board
      .Do(me,
          [&](const Call& call) {
            // The scripted summon uses no materials of its own, so one is recorded by hand first.
            // The trigger counts recorded materials, and this one entitles it to a single
            // banishment.
            synchro.SetMaterial(Group(material));
            Duel::SpecialSummon(synchro, call.tp,
                                {.type = SUMMON_TYPE_SYNCHRO, .ignore_conditions = true});
            // Separates the send to the Graveyard from the summon, so that the summon is no longer
            // the last event. A trigger that needs it to be the last would miss its chance here.
            Duel::BreakEffect();
            Duel::SendtoGrave(after, REASON_EFFECT);
          })
      .Trigger(synchro)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
}

// Under rules where its trigger goes with it, it is destroyed and then banished from the Graveyard
// before its trigger's window, which makes it forget its materials; its condition counted them.
TEST(Crystron, TheTunerSynchroThatMovedOnTwiceStillBanishesUpToItsMaterialCount) {
  Board board({.mode = DUEL_MODE_MR4});
  Card synchro = board.Place(me, LOCATION_EXTRA, kHalqifibrax);
  // Two materials against three opposing monsters: the limit is below the number of targets, so
  // AtMost(2) really tests the count remembered from the condition.
  Group materials = Group(board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER})) +
                    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_TUNER});
  Card first = board.Place(opponent, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  board
      .Do(me,
          [=](const Call& call) {
            synchro.SetMaterial(materials);
            Duel::SpecialSummon(synchro, call.tp,
                                {.type = SUMMON_TYPE_SYNCHRO, .ignore_conditions = true});
            Duel::BreakEffect();
            Duel::Destroy(synchro, REASON_EFFECT);
            Duel::Remove(synchro, POS_FACEUP, REASON_EFFECT);
          })
      .Trigger(synchro)
      .AtMost(2)
      .Choose({first, second})
      .Resolve();
  // Confirms that the scenario took place: the card is banished and its material count now reads
  // zero. Otherwise the two banishments below could have come from a count that was never lost.
  ASSERT_TRUE(synchro.IsLocation(LOCATION_REMOVED) && synchro.GetMaterialCount() == 0);
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));
}

TEST(Crystron, TheTunerSynchroWithoutMaterialsBanishesNothing) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kHalqifibrax);
  board.Place(opponent, LOCATION_MZONE);
  // Counts as a Synchro Summon but records no materials, so the limit is zero and the trigger is
  // not offered, even with an opposing monster to take. The last check rules out the summon type
  // as the reason.
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO, .ignore_conditions = true})
      .NeverOffering(synchro)
      .Resolve();
  EXPECT_TRUE(synchro.IsSynchroSummoned());
}

TEST(Crystron, TheTunerSynchroRevivesAFaceupBanishedCardOfEitherPlayer) {
  Board board({.turn_player = opponent});
  Card synchro = board.Place(me, LOCATION_MZONE, kHalqifibrax);
  Card theirs = board.Place(opponent, LOCATION_REMOVED);
  // Banished face-down and therefore left out of the offer, while face-up cards of both owners are
  // in it.
  board.Place(opponent, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  Card mine = board.Place(me, LOCATION_REMOVED);
  // Attack high enough for the synchro to be destroyed by battle, which is what sets off its
  // trigger.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  board.Attack(attacker, synchro)
      .Trigger(synchro)
      .Offering({theirs, mine})
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
}

TEST(Crystron, TheSynchroOfSynchrosBanishesTheOpponentsSpellsAndTraps) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kMetal);
  Card tuner = board.Place(me, LOCATION_MZONE,
                           {.type = TYPE_EFFECT | TYPE_TUNER | TYPE_SYNCHRO, .level = 4});
  Card other = board.Place(me, LOCATION_MZONE, ExtraDeckSynchro(RACE_DRAGON, 7));
  // Face-down and on the field, while the next card is a Spell in the Graveyard. Both places are
  // covered, and no Choose is scripted because every matching card is taken.
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card grave = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card monster = board.Place(opponent, LOCATION_GRAVE);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.SpecialSummon(synchro).Choose({tuner, other}).Trigger(synchro).Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_REMOVED) && grave.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && mine.IsOnField());
}

TEST(Crystron, TheSynchroOfSynchrosAnswersASummonThatWasNotTheLastThingToHappen) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kMetal);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Card other = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(synchro, other, {.type = SUMMON_TYPE_SYNCHRO, .ignore_conditions = true})
      .Trigger(synchro)
      .Resolve();
  EXPECT_TRUE(set.IsLocation(LOCATION_REMOVED));
}

TEST(Crystron, TheSynchroOfSynchrosNeedsSynchroMaterials) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kMetal);
  // The same levels as in the successful summon above, 4 and 7, but this Tuner is not a Synchro
  // Monster, and that alone makes the summon illegal.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .level = 4});
  board.Place(me, LOCATION_MZONE, ExtraDeckSynchro(RACE_DRAGON, 7));
  EXPECT_FALSE(board.CanSpecialSummon(synchro));
}

TEST(Crystron, TheSynchroOfSynchrosRevivesFromItsOwnGraveyard) {
  Board board;
  Card synchro = board.Place(me, LOCATION_MZONE, kMetal);
  Card mine = board.Place(me, LOCATION_GRAVE);
  // A card in the opponent's Graveyard and a banished one must both be left out: this revival
  // reaches only its own player's Graveyard.
  board.Place(opponent, LOCATION_GRAVE);
  board.Place(me, LOCATION_REMOVED);
  board.Destroy(opponent, synchro).By(me).Trigger(synchro).Offering({mine}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

TEST(Crystron, ASynchroMonsterThatWasNotSynchroSummonedRevivesNothing) {
  Board board;
  // Recorded as merely Special Summoned. The synchro placed without this option in the test above
  // does get its trigger, so the way it was summoned makes the difference.
  Card synchro = board.Place(me, LOCATION_MZONE, kMetal, {.summoned = SUMMON_TYPE_SPECIAL});
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Destroy(opponent, synchro).NeverOffering(synchro).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

// ---- The Clear Wing and Crusadia cards

TEST(Crystron, TheWingRevivesALowWindNonTunerSynchroOncePerTurn) {
  Board board;
  Card wing = board.Place(me, LOCATION_EXTRA, kWing);
  Card tuner = board.Place(me, LOCATION_MZONE,
                           {.type = TYPE_EFFECT | TYPE_TUNER,
                            .attribute = ATTRIBUTE_WIND,
                            .race = RACE_MACHINE,
                            .level = 3});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 4});
  // Level 7 is still accepted and level 8, placed below, is not. The other decoys are a Tuner, a
  // DARK monster and a monster that is no Synchro, each wrong in one respect.
  Plain wind = {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_WIND, .level = 7};
  Card wanted = board.Place(me, LOCATION_GRAVE, wind);
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_WIND, .level = 8});
  board.Place(
      me, LOCATION_GRAVE,
      {.type = TYPE_EFFECT | TYPE_SYNCHRO | TYPE_TUNER, .attribute = ATTRIBUTE_WIND, .level = 6});
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_DARK, .level = 6});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .attribute = ATTRIBUTE_WIND, .level = 6});
  board.SpecialSummon(wing).Choose({tuner, other}).Trigger(wing).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
}

TEST(Crystron, TheWingRevivesOncePerTurnByName) {
  Board board;
  Card wing = board.Place(me, LOCATION_EXTRA, kWing);
  Card second = board.Place(me, LOCATION_EXTRA, kWing);
  Plain wind = {.type = TYPE_EFFECT | TYPE_SYNCHRO, .attribute = ATTRIBUTE_WIND, .level = 7};
  Card first_revived = board.Place(me, LOCATION_GRAVE, wind);
  // Left in the Graveyard as a candidate for the second Wing, so that its trigger stays away
  // because of the name limit alone.
  board.Place(me, LOCATION_GRAVE, wind);
  SummonOptions synchro = {.type = SUMMON_TYPE_SYNCHRO, .ignore_conditions = true};
  board.SummonByEffect(wing, synchro).Trigger(wing).Choose({first_revived}).Resolve();
  EXPECT_TRUE(first_revived.IsLocation(LOCATION_MZONE));
  board.SummonByEffect(second, synchro).NeverOffering(second).Resolve();
}

TEST(Crystron, TheWingNeedsAWindMachineTuner) {
  // One matching Tuner, then one with the wrong attribute and one with the wrong race; the levels
  // stay 3 and 4 throughout. Writing out std::tuple in the first row fixes the element type for
  // the bare braces after it.
  for (auto [attribute, race, allowed] : {std::tuple(ATTRIBUTE_WIND, RACE_MACHINE, true),
                                          {ATTRIBUTE_FIRE, RACE_MACHINE, false},
                                          {ATTRIBUTE_WIND, RACE_WARRIOR, false}}) {
    Board board;
    Card wing = board.Place(me, LOCATION_EXTRA, kWing);
    board.Place(
        me, LOCATION_MZONE,
        {.type = TYPE_EFFECT | TYPE_TUNER, .attribute = attribute, .race = race, .level = 3});
    board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 4});
    EXPECT_EQ(board.CanSpecialSummon(wing), allowed);
  }
}

TEST(Crystron, TheWingRaisesTheOpponentsLevelsWhenTheySpecialSummon) {
  Board board({.turn_player = opponent});
  Card wing = board.Place(me, LOCATION_GRAVE, kWing);
  Card copy = board.Place(me, LOCATION_GRAVE, kWing);
  // The Clear Wing monster that the trigger requires its player to control.
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_CLEAR_WING}});
  Card leveled = board.Place(opponent, LOCATION_MZONE, {.level = 4});
  Card xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .level = 4});
  Card summoned = board.Place(opponent, LOCATION_HAND, {.level = 3});
  board.SummonByEffect(summoned).Trigger(wing).Resolve();
  EXPECT_TRUE(wing.IsLocation(LOCATION_REMOVED));
  // Levels rise by 5: 4 becomes 9, and the newly summoned monster goes from 3 to 8, so it is
  // included as well. The Xyz Monster has a rank and no level, and keeps its 4.
  EXPECT_EQ(leveled.GetLevel(), 9);
  EXPECT_EQ(summoned.GetLevel(), 8);
  EXPECT_EQ(xyz.GetRank(), 4);
  EXPECT_FALSE(xyz.HasLevel());
  // A second summon in the same turn: the other copy still lies in the Graveyard with the Clear
  // Wing monster in play, but the name has been used.
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).NeverOffering(copy).Resolve();
}

TEST(Crystron, TheWingIgnoresItsPlayersOwnSummonsAndNeedsAClearWing) {
  // Each run lacks exactly one requirement. In the first the Clear Wing monster is there but the
  // summon is its own player's; in the second the opponent summons but there is no Clear Wing
  // monster.
  for (bool own_summon : {true, false}) {
    Board board;
    Card wing = board.Place(me, LOCATION_GRAVE, kWing);
    if (own_summon) board.Place(me, LOCATION_MZONE, {.setcodes = {SET_CLEAR_WING}});
    board.Place(opponent, LOCATION_MZONE);
    Player summoner = own_summon ? me : opponent;
    Card summoned = board.Place(summoner, LOCATION_HAND);
    board.Do(summoner, [&](const Call&) { Duel::SpecialSummon(summoned, summoner); })
        .NeverOffering(wing)
        .Resolve();
    EXPECT_TRUE(wing.IsLocation(LOCATION_GRAVE));
  }
}

const Plain kCrusadiaLink = {.type = TYPE_EFFECT | TYPE_LINK,
                             .setcodes = {SET_CRUSADIA},
                             .level = 2,
                             .attack = 1500,
                             .markers = LINK_MARKER_BOTTOM};

TEST(Crystron, TheCrusaderComesOnlyIntoAZoneALinkMonsterPointsToOncePerTurn) {
  Board board;
  Card crusader = board.Place(me, LOCATION_HAND, kCrusader);
  Card second = board.Place(me, LOCATION_HAND, kCrusader);
  EXPECT_FALSE(board.CanSpecialSummon(crusader));
  Plain wide = kCrusadiaLink;
  // From sequence 0 of the Extra Monster Zones these markers point to Main Monster Zones 1 and 2.
  // After the first crusader takes one, the other stays open, so the second copy is refused by the
  // name limit and not for want of a zone.
  wide.markers = LINK_MARKER_BOTTOM | LINK_MARKER_BOTTOM_RIGHT;
  board.Place(me, LOCATION_EMZONE, wide, {.sequence = 0});
  board.SpecialSummon(crusader).Resolve();
  EXPECT_TRUE(crusader.IsLocation(LOCATION_MZONE) && crusader.IsDefensePos());
  EXPECT_TRUE(crusader.GetSequence() == 1 || crusader.GetSequence() == 2);
  EXPECT_FALSE(board.CanSpecialSummon(second));
}

TEST(Crystron, TheCrusaderLetsACrusadiaLinkMonsterPierce) {
  Board board;
  Card crusader = board.Place(me, LOCATION_MZONE, kCrusader);
  Card link = board.Place(me, LOCATION_EMZONE, kCrusadiaLink, {.sequence = 0});
  // A Link Monster without the Crusadia setcode, which must not be offered.
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_LINK, .level = 1});
  Card other = board.Place(me, LOCATION_MZONE, kCrusadiaLink);
  // Piercing is visible only against a Defense Position monster, since such a battle normally
  // costs its controller nothing. Here 1500 attack against 500 defense deals 1000, taking 8000
  // life points to 7000.
  Card defender =
      board.Place(opponent, LOCATION_MZONE, {.defense = 500}, {.position = POS_FACEUP_DEFENSE});
  board.Activate(crusader).Offering({link, other}).Choose({link}).Resolve();
  EXPECT_FALSE(board.CanActivate(crusader));  // once a turn by name, with another to take it
  board.Attack(link, defender).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(Crystron, TheCrusaderIsNotOfferedOnceTheBattlePhaseIsPast) {
  Board board;
  Card crusader = board.Place(me, LOCATION_MZONE, kCrusader);
  board.Place(me, LOCATION_EMZONE, kCrusadiaLink, {.sequence = 0});
  // The turn has to pass through the Battle Phase before Main Phase 2. The Link Monster remains a
  // legal target all along, so the refusal comes from there being no battle left for piercing to
  // matter in.
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(crusader));
}

}  // namespace

// What is sent, summoned or searched at resolution is declared for no player, whoever uses the
// card: here its user is the opponent.
TEST(Crystron, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    // Names the block in any failure message, since the three blocks share one checking helper.
    // The inner braces end each Board before the next one is built.
    SCOPED_TRACE("the breaker's sending");
    Board board({.turn_player = opponent});
    Card breaker = board.Place(opponent, LOCATION_HAND, kBreaker);
    Card caller = board.Place(opponent, LOCATION_DECK, kCaller);
    board.Summon(breaker)
        .Trigger(breaker)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOGRAVE, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({caller})
        .Resolve();
  }
  {
    SCOPED_TRACE("the caller's tuner");
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Place(opponent, LOCATION_DECK, kMemberTuner);
    // The card to destroy is chosen at activation, before the declaration is inspected. The Tuner
    // is picked only at resolution, so the declaration can give no more than a count of one and
    // the Deck.
    board.Activate(caller, 0)
        .Choose({spell})
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the caller's search from the Graveyard");
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_GRAVE, kCaller);
    board.Place(opponent, LOCATION_DECK, kMember);
    // Inspected before the card is picked. Which card is then taken does not matter here, so any
    // one will do.
    board.Activate(caller)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .ChooseAny(1)
        .Resolve();
  }
}
