/*
 * Drives a set of related cards through scripted duels and checks what each may do, what it offers
 * and what is left on the board. A test builds a Board, lays cards with Place or Fill, and then
 * either asks a yes or no question (CanActivate, CanSpecialSummon) or runs a script. A script
 * opens with an action such as Activate, SpecialSummon or Attack, lists the expected prompts and
 * answers in the order they arise, and ends in Resolve, after which the cards and life points are
 * read. The small helpers lay plain Tuners and Synchro monsters whose Levels add up, so that a
 * refused summon points at the rule under test and not at the sum.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Two of these differ only by a digit: kCaller is laid in the Monster Zone and used as Synchro
// Material, while kCaller2 is laid in the Spell & Trap Zone and activated as a Trap. Mixing them
// up would still compile.
constexpr Passcode kField = 1003840, kDoubler = 13021682, kLoner = 15310033, kGuard = 16449363,
                   kSpellAttacker = 18013090, kSearcher = 18711696, kCaller = 19642774,
                   kSubstitute = 20932152, kRecruiter = 2322421, kSwitcher = 25652655,
                   kBouncer = 286392, kAttackerTuner = 96182448, kRecruiterTuner = 71971554,
                   kBouncerTuner = 9742784, kLeveler = 1006081, kDiscarder = 11069680,
                   kFlooder = 16327715, kPairer = 25148255, kCaller2 = 26387390,
                   kJunkSearcher = 17201951, kReviver = 23442438;

// Found by the effects that look for a Synchron monster. It has no TYPE_TUNER, so it cannot stand
// in where a test needs a Tuner as well.
const Plain kSynchron = {.type = TYPE_EFFECT, .setcodes = {SET_SYNCHRON}, .race = RACE_MACHINE};

// Lays the Tuner for me, on the field unless another place is given. It has no setcode and no
// passcode, so it meets only conditions that ask for a Tuner or a Level.
Card PlainTuner(Board& board, int level, Location where = LOCATION_MZONE) {
  return board.Place(me, where, {.type = TYPE_EFFECT | TYPE_TUNER, .level = level});
}

// The summoning procedure gets no material filter, and the monster lists no named material. Its
// 2000 attack is the base for later sums, such as 2000 + 500 = 2500 under the searcher's boost.
Card PlainSynchro(Board& board, int level) {
  Card synchro = board.Place(me, LOCATION_EXTRA,
                             {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = level, .attack = 2000});
  // Gives the monster its own way to be Synchro Summoned, which is what CanSpecialSummon and a
  // scripted SpecialSummon of it rely on.
  Synchro::AddProcedure(synchro);
  return synchro;
}

// A Level 6 Warrior Synchro monster in the Extra Deck, and a Level 2 Tuner and a Level 4 monster
// on the field to summon it with.
struct WarriorSynchroSummon {
  // Level 2, and with the Level 4 monster the exact 6 that the Synchro monster needs.
  Card tuner;
  Card other;
  Card warrior;
};

// Puts two more monsters on the field at each call, so a test that calls it twice must keep zones
// free: the first pair leaves as material before the second is laid.
WarriorSynchroSummon LayWarriorSynchroSummon(Board& board) {
  Card tuner = PlainTuner(board, 2);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card warrior =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_WARRIOR}, .level = 6});
  Synchro::AddProcedure(warrior);
  return {tuner, other, warrior};
}

// The Synchro monsters that name a Tuner take a holder of the marker in its place, and the named
// Tuner itself, but no other Tuner.
TEST(Synchron, TheSubstituteTunerFillsTheNamedTunersSlot) {
  struct Row {
    Passcode synchro;
    Passcode named;
    int others;  // non-Tuners needed, each of the Level that completes the sum
  };
  // The third number follows each Synchro monster's own demand: the recruiter takes two
  // non-Tuners, the other two take one.
  for (Row row : {Row{kSpellAttacker, kAttackerTuner, 1}, Row{kRecruiter, kRecruiterTuner, 2},
                  Row{kBouncer, kBouncerTuner, 1}}) {
    // Zero stands for a plain Level 1 Tuner without a name, the one entry that must be refused.
    for (Passcode tuner : {row.named, kSubstitute, kDoubler, kGuard, Passcode{0}}) {
      SCOPED_TRACE(testing::Message() << row.synchro << " with " << tuner);
      Board board;
      Card synchro = board.Place(me, LOCATION_EXTRA, row.synchro);
      Card t = tuner ? board.Place(me, LOCATION_MZONE, tuner) : PlainTuner(board, 1);
      // Read from the cards, so the table need not repeat any Level. What is left after the Tuner
      // is shared out among the non-Tuners below.
      int rest = synchro.GetLevel() - t.GetLevel();
      for (int i = 0; i < row.others; ++i) {
        // All but the last non-Tuner get Level 1 and the last takes the remainder. With one
        // non-Tuner, a Level 6 Synchro and a Level 2 Tuner, the rest is 4 and the monster gets 4 -
        // 0 = 4. With two, they get 1 and rest - 1, which again add up to the rest.
        int level = i + 1 < row.others ? 1 : rest - (row.others - 1);
        board.Place(me, LOCATION_MZONE, {.level = level});
      }
      // The Levels fit in every round, so a refusal can only come from the Tuner.
      EXPECT_EQ(board.CanSpecialSummon(synchro), tuner != 0);
    }
  }
}

// The reverse of the test above: here the Synchro monster lists no Synchron material. The
// substitute is then no valid material, while the doubler and the guard still work as ordinary
// Tuners.
TEST(Synchron, TheSubstituteServesOnlySynchroMonstersThatListSynchronMaterial) {
  for (Passcode tuner : {kSubstitute, kDoubler, kGuard}) {
    Board board;
    board.Place(me, LOCATION_MZONE, tuner);
    board.Place(me, LOCATION_MZONE, {.level = 3});
    // The extra copy in the Graveyard is laid only to read its Level. With the Level 2 guard the
    // Synchro monster becomes Level 5, matching the 2 + 3 on the field.
    Card plain = PlainSynchro(board, board.Place(me, LOCATION_GRAVE, tuner).GetLevel() + 3);
    EXPECT_EQ(board.CanSpecialSummon(plain), tuner != kSubstitute) << tuner;
  }
}

TEST(Synchron, TheFieldSpellSummonsASynchronOfAnotherLevelThanTheTributedTuner) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card tuner = PlainTuner(board, 3);
  // Same Level as the Tuner to be tributed, so it must be missing from the offer.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_SYNCHRON}, .level = 3});
  Card level2 =
      board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_SYNCHRON}, .level = 2});
  // Right Level but no Synchron, so it must be missing too. Offering names the whole set of
  // candidates, which leaves level2 alone.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .level = 2});
  board.Activate(field).Choose({tuner}).Offering({level2}).Choose({level2}).Resolve();
  EXPECT_TRUE(tuner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(level2.IsLocation(LOCATION_MZONE));
  // A new Tuner of Level 1 and a Synchron of Level 4 restore everything the effect asks for, so
  // the refusal that follows comes from the turn limit and not from a lack of cards.
  PlainTuner(board, 1);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_SYNCHRON}, .level = 4});
  EXPECT_FALSE(board.CanActivate(field));  // once per turn
}

// The only Synchron in the Deck shares Level 3 with the only Tuner, so no tribute leads to a
// summon and the activation itself is refused.
TEST(Synchron, TheFieldSpellNeedsATunerWithAnotherLevelInTheDeck) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .level = 3});  // no Tuner
  PlainTuner(board, 3);
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_SYNCHRON}, .level = 3});
  EXPECT_FALSE(board.CanActivate(field));
}

// The effect is mandatory, hence Forced and not Trigger. It may pick any card on the field, the
// Field Spell itself and the fresh Synchro monster included, and second is no candidate while it
// is still in the Extra Deck.
TEST(Synchron, TheFieldSpellShufflesACardAwayWhenItsPlayerSynchroSummonsInTheOpponentsTurn) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  Card first = PlainSynchro(board, 4), second = PlainSynchro(board, 5);
  board.SummonByEffect(first, {.type = SUMMON_TYPE_SYNCHRO})
      .Forced(field)
      .Offering({field, victim, first})
      .Choose({victim})
      .Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_DECK));
  board
      .Do(me,
          [&](const Call&) {  // once per turn
            // The same kind of summon by the same player, so it would set off the Field Spell
            // again if the turn's use were not spent.
            Duel::SpecialSummon(second, me, {.type = SUMMON_TYPE_SYNCHRO});
          })
      .NeverOffering(field)
      .Resolve();
}

// The summon is what it answers: the Synchro sent to the Graveyard by the cost of its own trigger,
// whose link comes first, still lets the Field Spell shuffle a card away.
TEST(Synchron, TheFieldSpellAnswersASynchroThatMovedOnBeforeItsLink) {
  // The summon must fall in the opponent's turn, or the Field Spell would not react at all.
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  Card synchro = PlainSynchro(board, 4);
  // Its cost sends the monster away while the chain is still being built, before the Field Spell's
  // link is added. The operation is empty because only the cost matters here.
  ForcedTrigger(synchro, EVENT_SPSUMMON_SUCCESS)
      .SetCost(Cost::SelfToGrave)
      .SetOperation([](const Call&) {})
      .Register();
  // The synchro is missing from the offer since it already lies in the Graveyard when the Field
  // Spell picks. The shuffle must happen all the same.
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO})
      .Forced(synchro)
      .Forced(field)
      .Offering({field, victim})
      .Choose({victim})
      .Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(victim.IsLocation(LOCATION_DECK));
}

// Two separate reasons for silence: first a proper Synchro Summon in the player's own turn, then,
// in the opponent's turn, a Synchro monster that comes from the Graveyard by a plain summon. The
// opponent has a monster in both, so there is something to shuffle away.
TEST(Synchron, TheFieldSpellIgnoresSummonsInItsPlayersTurnAndOfMonstersNotFromTheExtraDeck) {
  {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    board.Place(opponent, LOCATION_MZONE);
    Card synchro = PlainSynchro(board, 4);
    board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO}).NeverOffering(field).Resolve();
  }
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Place(opponent, LOCATION_MZONE);
  Card synchro = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 4});
  board.SummonByEffect(synchro).NeverOffering(field).Resolve();
}

// Level 2 is within reach of the effect and Level 3 is not, so low is the only candidate. The
// watcher can respond because the effect targets. Afterwards the Fusion monster is barred and the
// Synchro monster is not, which shows that the lock spares Synchro monsters.
TEST(Synchron, TheDoublerSummonsItselfAndANegatedLowMonsterThenLocksTheExtraDeck) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Card low = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 2});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 3});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 6});
  Card synchro = PlainSynchro(board, 6);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(doubler).Offering({low}).Choose({low}).Respond(watcher).Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_MZONE) && doubler.IsControler(me));
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE) && low.IsDisabled() && low.IsControler(me));
  EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me));
  EXPECT_TRUE(synchro.IsCanBeSpecialSummoned(Effect(), me, {.type = SUMMON_TYPE_SYNCHRO}));

  // The first copy and its partner fill two zones, so three are free, and a fresh Level 2 monster
  // waits in the Graveyard. Only the limit by name can refuse this copy.
  Card second = board.Place(me, LOCATION_HAND, kDoubler);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 2});
  EXPECT_FALSE(board.CanActivate(second)) << "once per turn by name";
}

TEST(Synchron, TheDoublerLocksEvenWhenTheTargetLeftAndNeedsTwoZones) {
  {
    Board board;
    Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
    Card low = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 1});
    Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 6});
    // The target is banished after activation and before resolution. The doubler must still come
    // out alone, and the lock must not depend on the second monster arriving.
    board.Activate(doubler)
        .Meanwhile([&] { Duel::Remove(low, POS_FACEUP, REASON_EFFECT); })
        .Resolve();
    EXPECT_TRUE(doubler.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me));
  }
  for (int occupied : {3, 4}) {  // two free Main Monster Zones are enough, one is not
    SCOPED_TRACE(occupied);
    Board board;
    Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 1});
    board.Fill(me, LOCATION_MZONE, occupied);
    // Both monsters arrive together, so two zones must be free at activation: 5 - 3 = 2 is enough,
    // 5 - 4 = 1 is not.
    EXPECT_EQ(board.CanActivate(doubler), occupied == 3);
  }
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 1});
  // Under this rule a player cannot Special Summon two or more monsters at once. The effect
  // summons two together, so it may not be activated even with every zone free.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(doubler));
}

// The protection is set up before the warrior is on the field, so it has to cover later arrivals
// and not just the monsters present at resolution. It stops the opponent's effects only, and only
// for Junk Warrior.
TEST(Synchron, TheDoublerInTheGraveyardShieldsJunkWarriorFromOpponentsEffectsThisTurn) {
  Board board;
  Card doubler = board.Place(me, LOCATION_GRAVE, kDoubler);
  Card second = board.Place(me, LOCATION_GRAVE, kDoubler);
  board.Activate(doubler).Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(board.CanActivate(second)) << "once per turn by name";
  Card warrior = board.Place(me, LOCATION_MZONE, CARD_JUNK_WARRIOR);  // arrives later
  Card other = board.Place(me, LOCATION_MZONE);
  // This destruction has to come before the player's own, which does succeed and puts the warrior
  // into the Graveyard.
  board.Destroy(opponent, warrior).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
  board.Destroy(me, warrior).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, other).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

// Walks through the conditions one at a time: no opposing monster, then a monster of the player's
// own in the way, then both settled and the summon allowed.
TEST(Synchron, TheLonerComesOutOncePerDuelBesideNoMonsterOfItsPlayers) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kLoner);
  Card second = board.Place(me, LOCATION_HAND, kLoner);
  EXPECT_FALSE(board.CanSpecialSummon(first));  // the opponent has no monster
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(first));
  // Sent away by rule, which clears the player's field without involving any card's effect.
  Duel::SendtoGrave(mine, REASON_RULE);
  board.SpecialSummon(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  Duel::SendtoGrave(first, REASON_RULE);
  // Two turn ends bring the player's own turn round again, so a limit per turn would have run out
  // by now.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The opposing monster still stands and the player's field is empty, so the conditions hold and
  // the refusal of the second copy comes from the limit per duel.
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSpecialSummon(second));
}

// Runs with the guard in the Graveyard and on the field, and with a protected and an unprotected
// monster. Protection goes to Warrior Synchro monsters and to Junk Warrior, and the guard's owner
// is asked before it is spent.
TEST(Synchron, TheGuardIsBanishedInPlaceOfAProtectedMonstersDestruction) {
  struct Row {
    Plain monster;
    bool saved;
  };
  const Plain warrior_synchro = {
      .type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_WARRIOR}, .level = 6};
  const Plain other_synchro = {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 6};
  for (Location place : {LOCATION_GRAVE, LOCATION_MZONE}) {
    for (Row row : {Row{warrior_synchro, true}, Row{other_synchro, false}}) {
      Board board;
      Card guard = board.Place(me, place, kGuard);
      Card monster = board.Place(me, LOCATION_MZONE, row.monster);
      Card second = board.Place(me, LOCATION_MZONE, warrior_synchro);
      // A group can be started from a single card, and the second is added to it. Both are
      // destroyed by one effect, and one banished guard must save the pair.
      Group both = monster;
      both.AddCard(second);
      if (row.saved) {
        board.Destroy(opponent, both).By(me).Yes().Resolve();
        EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE) && second.IsLocation(LOCATION_MZONE));
        EXPECT_TRUE(guard.IsLocation(LOCATION_REMOVED));
      } else {
        // Only the unprotected monster is destroyed here. No prompt is scripted, because the guard
        // has nothing in this destruction to replace.
        board.Destroy(opponent, monster).Resolve();
        EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
      }
    }
  }
  // Not when it is destroyed at the same time.
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card warrior = board.Place(me, LOCATION_MZONE, CARD_JUNK_WARRIOR);
  // The guard is itself among the cards being destroyed, so it cannot be banished in place of the
  // warrior, though Junk Warrior alone would have been protected.
  Group both = guard;
  both.AddCard(warrior);
  board.Destroy(opponent, both).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
}

// Both Synchro monsters are Level 6 and the materials give 2 + 4 = 6, so the sum suits either.
// What separates them is that the bouncer lists Synchron material, which lets the guard be used
// from the hand.
TEST(Synchron, TheGuardIsSynchroMaterialFromTheHandOnlyForSynchronListers) {
  Board board;
  board.Place(me, LOCATION_HAND, kGuard);  // Level 2
  board.Place(me, LOCATION_MZONE, {.level = 4});
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  Card plain = PlainSynchro(board, 6);
  EXPECT_FALSE(board.CanSpecialSummon(plain));
  EXPECT_TRUE(board.CanSpecialSummon(bouncer));
}

TEST(Synchron, TheSpellAttackerGains1000OnlyInTheDamageCalculationAfterASpellOfItsTurn) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kSpellAttacker);
  Card trap = board.PlaceQuick(me);
  board.Activate(trap).Resolve();  // a Trap does not count
  Card spell = board.PlaceQuick(me, TYPE_SPELL);
  board.Activate(spell).Resolve();
  // The Spell has been counted, yet the attack still reads its base value: the gain waits for the
  // damage calculation.
  EXPECT_EQ(attacker.GetAttack(), 2500);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // In the damage calculation 2500 + 1000 = 3500 beats 3000. Without the gain the attacker would
  // have lost this battle.
  board.Attack(attacker, defender).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));  // 3500 in the damage calculation
  EXPECT_EQ(attacker.GetAttack(), 2500);
}

TEST(Synchron, TheSpellAttackersGainIsSpentByItsFirstBattle) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kSpellAttacker);
  board.Activate(board.PlaceQuick(me, TYPE_SPELL)).Resolve();
  board.Activate(board.PlaceQuick(me, TYPE_SPELL)).Resolve();  // a second adds no more
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // The 100 defense tells two outcomes apart. Attacked in defense it would lose to 2500, but
  // turned to attack its 2800 wins, as the last check expects.
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2800, .defense = 100},
                            {.position = POS_FACEUP_DEFENSE});
  int lp = Duel::GetLP(opponent);
  // The first battle deals 2500 + 1000 - 500 = 3000. Had the second Spell added another 1000 the
  // damage would be 4000, and had the gain lasted into the second battle, 3500 would have beaten
  // 2800.
  board.Attack(attacker, weak).Trigger(attacker).Choose({strong}).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), lp - 3000);
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));  // 2500 against 2800 in the second battle
}

// Banished and returned by the cost of its own trigger at the start of damage calculation, the
// attacker is a new card and no attacker, though the battle still names it: a Spell of its turn
// after it came back is for its next attack, and it gains nothing in this damage calculation.
TEST(Synchron, TheSpellAttackerThatCameBackANewCardGainsNothingInThatBattle) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kSpellAttacker);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  bool befallen = false;
  // The callback is the cost of a forced trigger and returns true on each path, so the cost is
  // never reported as unpayable.
  board.MovesItselfOn(
      attacker, EVENT_PRE_DAMAGE_CALCULATE,
      [&](const Call& call) {
        // A probe only asks whether the cost could be paid. Setting the flag on a probe would let
        // the Spell below respond before the attacker has really left and come back.
        if (!BanishAndReturnItself(call) || call.IsProbe()) return true;
        befallen = true;
        return true;
      },
      /*forced=*/true);
  // Both flags are needed for it to be usable this late in the battle. An ordinary quick card
  // could not be activated during damage calculation.
  Card spell =
      board.PlaceQuick(me, TYPE_SPELL, {}, EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  // Starts at a value the attacker should not have, so reading 2500 afterwards also proves that
  // the look was taken.
  int seen = 0;
  Card look = board.PlaceQuick(
      me, TYPE_MONSTER, Action{.operation = [&](const Call&) { seen = attacker.GetAttack(); }},
      EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  // The order matters: the Spell goes off once the attacker has come back and no chain is open,
  // and the look follows once that Spell has marked the attacker. With the gain applied the look
  // would read 3500.
  board.Attack(attacker, defender)
      .RespondWhen([&] { return befallen && Duel::GetCurrentChain() == 0; }, spell)
      .RespondWhen(
          [&] { return attacker.HasFlagEffect(kSpellAttacker) && Duel::GetCurrentChain() == 0; },
          look)
      .Resolve();
  // The defender has 3000 attack against 2500, so an attacker still in this battle would have been
  // destroyed. Being on the field shows it no longer takes part.
  ASSERT_TRUE(attacker.IsLocation(LOCATION_MZONE));
  // The mark is still there because it has not been used up. It belongs to the next attack.
  EXPECT_TRUE(attacker.HasFlagEffect(kSpellAttacker));
  EXPECT_EQ(seen, 2500);
}

// In the opponent's turn neither player's Spell counts. The flag is checked and not the attack,
// because the gain would not show outside the damage calculation.
TEST(Synchron, TheSpellAttackerIgnoresTheOpponentsSpells) {
  Board board({.turn_player = opponent});
  Card attacker = board.Place(me, LOCATION_MZONE, kSpellAttacker);
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL)).Resolve();
  board.Activate(board.PlaceQuick(me, TYPE_SPELL)).Resolve();  // in the opponent's turn
  EXPECT_FALSE(attacker.HasFlagEffect(kSpellAttacker));
}

TEST(Synchron, TheSpellAttackerTurnsADefenderToAttackAndAttacksItAgain) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kSpellAttacker);
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  // In defense its 2600 would hold against 2500, so it falls only if it is turned to attack first.
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1800, .defense = 2600},
                              {.position = POS_FACEUP_DEFENSE});
  // Face-down, and for that reason missing from the offer.
  board.Place(opponent, LOCATION_MZONE, {.attack = 100, .defense = 100},
              {.position = POS_FACEDOWN_DEFENSE});
  int lp = Duel::GetLP(opponent);
  board.Attack(attacker, weak).Trigger(attacker).Offering({defender}).Choose({defender}).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  // No Spell was played, so the plain 2500 counts twice: 2500 - 500 = 2000 from the first battle
  // and 2500 - 1800 = 700 from the second.
  EXPECT_EQ(Duel::GetLP(opponent), lp - 2000 - 700);
}

// One long turn with two copies. The first searches on its Normal Summon, the second arrives by an
// effect and may not search, and then each is used as Synchro Material in turn to show that the
// boost has its own limit.
TEST(Synchron, TheSearcherSearchesOnceForEitherSummonAndBoostsAsSynchroMaterial) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  Card synchron = board.Place(me, LOCATION_DECK, kSynchron);
  Card mode = board.Place(me, LOCATION_DECK, CARD_ASSAULT_MODE);
  // A Synchron card but no monster. Together with the plain monster below it marks the edge of the
  // search, whose offer holds a Synchron monster and Assault Mode only.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SYNCHRON}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT});
  board.Summon(searcher).Trigger(searcher).Offering({synchron, mode}).Choose({mode}).Resolve();
  EXPECT_TRUE(mode.IsLocation(LOCATION_HAND));
  // The Synchron is still in the Deck, so this copy stays silent because of the limit and not for
  // want of a card to find.
  board.SummonByEffect(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(synchron.IsLocation(LOCATION_DECK));

  board.Place(me, LOCATION_MZONE, {.level = 3});
  Card synchro = PlainSynchro(board, 6);
  // The searcher and the Level 3 monster make 3 + 3 = 6. The second copy is on the field too, so
  // the script has to say which one is used.
  board.SpecialSummon(synchro).Choose({searcher}).Trigger(searcher).Resolve();
  EXPECT_EQ(synchro.GetAttack(), 2500);
  // A monster that arrives after the boost resolved gains it as well, 1000 + 500 = 1500, while the
  // opponent's stays at 1000.
  Card later = board.Place(me, LOCATION_MZONE, {.attack = 1000});
  EXPECT_EQ(later.GetAttack(), 1500);
  EXPECT_EQ(board.Place(opponent, LOCATION_MZONE).GetAttack(), 1000);

  // The second copy, summoned above, boosts nothing more this turn.
  board.Place(me, LOCATION_MZONE, {.level = 3});
  Card another = PlainSynchro(board, 6);
  board.SpecialSummon(another).Choose({second}).NeverOffering(second).Resolve();
  // The 2000 base plus the first copy's 500, which is still in force. A second boost would give
  // 3000.
  EXPECT_EQ(another.GetAttack(), 2500);
}

// The table covers Junk Warrior itself and cards that list what the searcher looks for. The same
// card face-down does not count, nor does a face-up monster that lists none of it.
TEST(Synchron, TheSearcherComesOutBesideJunkWarriorAssaultModeOrACardListingThem) {
  struct Row {
    Passcode code;
    Position position;
    bool offered;
  };
  for (Row row :
       {Row{CARD_JUNK_WARRIOR, POS_FACEUP_ATTACK, true}, Row{kDoubler, POS_FACEUP_ATTACK, true},
        Row{kDoubler, POS_FACEDOWN_DEFENSE, false}, Row{kGuard, POS_NONE, true},
        Row{kCaller, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
    board.Place(me, LOCATION_MZONE, row.code, {.position = row.position});
    EXPECT_EQ(board.CanActivate(searcher), row.offered) << row.code;
  }
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  // The right monster on the wrong side: only the player's own field is looked at.
  board.Place(opponent, LOCATION_MZONE, CARD_JUNK_WARRIOR);
  EXPECT_FALSE(board.CanActivate(searcher));

  // Junk Warrior stays on the field after the first copy has come out, so the condition still
  // holds for the second and the limit by name is what stops it.
  Board twice;
  Card first = twice.Place(me, LOCATION_HAND, kSearcher);
  Card second = twice.Place(me, LOCATION_HAND, kSearcher);
  twice.Place(me, LOCATION_MZONE, CARD_JUNK_WARRIOR);
  twice.Activate(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(twice.CanActivate(second)) << "once per turn by name";
}

// The caller's Level 1 and the Level 5 monster make 6. Of the two monsters in the hand only the
// Level 2 one is offered, so Level 3 is already too high.
TEST(Synchron, TheCallerSummonsALowMonsterFromTheHandOnlyAsSynchroMaterial) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_MZONE, {.level = 5});
  Card low = board.Place(me, LOCATION_HAND, {.level = 2});
  board.Place(me, LOCATION_HAND, {.level = 3});
  Card synchro = PlainSynchro(board, 6);
  board.SpecialSummon(synchro).Choose({caller}).Trigger(caller).Offering({low}).Resolve();
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));

  // This copy is destroyed and not used as material. A Level 1 monster waits in the hand, so the
  // silence is not for want of one to summon.
  Card again = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_HAND, {.level = 1});
  board.Destroy(opponent, again).NeverOffering(again).Resolve();
}

// Level 3 is too high and a Fiend is the wrong type, so two of the four monsters in the Deck
// qualify. The limit belongs to each copy: the first is spent although the machine is still there,
// and the second can fetch it.
TEST(Synchron, TheRecruiterSummonsALowWarriorOrMachineFromTheDeckOncePerCopy) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kRecruiter);
  Card second = board.Place(me, LOCATION_MZONE, kRecruiter);
  Card warrior = board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 2});
  Card machine = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 1});
  board.Place(me, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 3});
  board.Place(me, LOCATION_DECK, {.race = RACE_FIEND, .level = 1});
  board.Activate(first).Offering({warrior, machine}).Choose({warrior}).Resolve();
  EXPECT_FALSE(board.CanActivate(first));
  board.Activate(second).Choose({machine}).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_MZONE));
}

// Attack becomes defense, and either kind of defense becomes face-up attack, so a face-down
// monster is turned up as well. The trigger is mandatory, hence Forced.
TEST(Synchron, TheSwitcherIsForcedAndSwitchesAnOpponentsMonstersPosition) {
  struct Row {
    Position before, after;
  };
  for (Row row :
       {Row{POS_FACEUP_ATTACK, POS_FACEUP_DEFENSE}, Row{POS_FACEUP_DEFENSE, POS_FACEUP_ATTACK},
        Row{POS_FACEDOWN_DEFENSE, POS_FACEUP_ATTACK}}) {
    Board board;
    Card switcher = board.Place(me, LOCATION_MZONE, kSwitcher);
    board.Place(me, LOCATION_MZONE, {.level = 3});
    Card theirs =
        board.Place(opponent, LOCATION_MZONE, {.type = TYPE_NORMAL}, {.position = row.before});
    board.Place(me, LOCATION_MZONE, {.level = 1}, {.position = POS_FACEUP_DEFENSE});  // not mine
    Card synchro = PlainSynchro(board, 6);
    board.SpecialSummon(synchro).Choose({switcher}).Forced(switcher).Resolve();
    EXPECT_TRUE(theirs.IsPosition(row.after));
  }
  // With nothing to switch it still resolves.
  Board board;
  // The opponent's field is empty. A mandatory trigger still goes on the chain and has to resolve
  // without a monster to pick.
  Card switcher = board.Place(me, LOCATION_MZONE, kSwitcher);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  Card synchro = PlainSynchro(board, 6);
  board.SpecialSummon(synchro).Choose({switcher}).Forced(switcher).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE));
}

// The offer covers the opponent's field in both rows, the watcher included, and leaves out the
// player's own Spell.
TEST(Synchron, TheBouncerReturnsAnOpponentsCardOnlyWhenSynchroSummoned) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  board.Place(me, LOCATION_MZONE, kBouncerTuner);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(bouncer)
      .ChooseAny(2)
      .Trigger(bouncer)
      .Offering({theirs, watcher})
      .Choose({theirs})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  // The watcher's answer has raised the opponent's life points, which it does only when something
  // is targeted.
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
}

// Its return answers a Synchro Summon amid an effect, and one in the Damage Step.
TEST(Synchron, TheBouncerAnswersASynchroSummonAmidAnEffectOrInTheDamageStep) {
  // The summon is made by an effect and not by the monster's own procedure, so it is marked as a
  // Synchro Summon and told to pass over the revive limit.
  constexpr SummonOptions kSynchro = {.type = SUMMON_TYPE_SYNCHRO, .ignore_revive_limit = true};
  {
    Board board;
    Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
    Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
    Card after = board.Place(me, LOCATION_HAND);
    board.SummonAmidEffect(bouncer, after, kSynchro).Trigger(bouncer).Choose({theirs}).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
    // Once per turn by name.
    Card copy = board.Place(me, LOCATION_EXTRA, kBouncer);
    // Gives the copy a target to return, so its silence comes from the limit by name.
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL});
    board.SummonByEffect(copy, kSynchro).NeverOffering(copy).Resolve();
  }
  Board board;
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Performs the Synchro Summon in the middle of a battle. The flag allows its activation in the
  // Damage Step, and the lambda holds its own copies of the card and the options.
  Card trap = board.PlaceQuick(
      me, TYPE_TRAP,
      {.operation = [bouncer, kSynchro](
                        const Call& call) { Duel::SpecialSummon(bouncer, call.tp, kSynchro); }},
      EFFECT_FLAG_DAMAGE_STEP);
  board.Attack(board.Place(me, LOCATION_MZONE, {.attack = 0}), theirs)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(bouncer)
      .Choose({theirs})
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
}

// A Level 3 monster is too high to tribute and a Level 2 one is accepted. Revived this way the
// monster carries a mark: when it later leaves the field it is banished, so the destruction below
// does not put it back into the Graveyard.
TEST(Synchron, TheBouncerRevivesInDefenseForALowTributeAndIsBanishedOnLeaving) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_GRAVE, kBouncer);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  EXPECT_FALSE(board.CanActivate(bouncer));
  Card low = board.Place(me, LOCATION_MZONE, {.level = 2});
  Card copy = board.Place(me, LOCATION_GRAVE, kBouncer);
  board.Activate(bouncer).Choose({low}).Resolve();
  EXPECT_TRUE(bouncer.IsPosition(POS_FACEUP_DEFENSE));
  EXPECT_TRUE(bouncer.IsControler(me));
  // A fitting tribute for the copy, so that the refusal shows the limit and not a missing cost.
  board.Place(me, LOCATION_MZONE, {.level = 1});
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  board.Destroy(opponent, bouncer).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_REMOVED));
}

// Four Level 4 monsters and the tribute fill all five zones. The check for room has to count the
// zone that the tribute will free, or the activation would be refused.
TEST(Synchron, TheBouncersTributeFreesTheOnlyZone) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_GRAVE, kBouncer);
  board.Fill(me, LOCATION_MZONE, 4, {.level = 4});
  Card low = board.Place(me, LOCATION_MZONE, {.level = 1});
  board.Activate(bouncer).Offering({low}).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE));
}

// A Spell in the hand or a monster in the Deck does not pay the cost, and neither does the
// substitute itself. Once two other monsters are in the hand both are offered, and only the chosen
// one is sent.
TEST(Synchron, TheSubstituteComesOutBySendingAnotherMonsterFromTheHand) {
  Board board;
  Card substitute = board.Place(me, LOCATION_HAND, kSubstitute);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Place(me, LOCATION_DECK, {.level = 3});
  EXPECT_FALSE(board.CanSpecialSummon(substitute));
  Card a = board.Place(me, LOCATION_HAND, {.level = 3});
  Card b = board.Place(me, LOCATION_HAND, {.level = 5});
  board.SpecialSummon(substitute).Offering({a, b}).Choose({b}).Resolve();
  EXPECT_TRUE(substitute.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE) && a.IsLocation(LOCATION_HAND));
}

TEST(Synchron, TheGuardsReplacementBindsBothCopiesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kGuard);
  Card second = board.Place(me, LOCATION_GRAVE, kGuard);
  Card warrior = board.Place(me, LOCATION_MZONE, CARD_JUNK_WARRIOR);
  board.Destroy(opponent, warrior).By(me).Yes().Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
  // True when exactly one of the two is banished. Which copy goes is left open.
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) != second.IsLocation(LOCATION_REMOVED));
  // The other copy is still in the Graveyard but no prompt is expected: the first replacement used
  // up the turn for both.
  board.Destroy(opponent, warrior).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
}

TEST(Synchron, TheSwitchersPlayerChoosesTheMonster) {
  Board board;
  Card switcher = board.Place(me, LOCATION_MZONE, kSwitcher);
  board.Place(me, LOCATION_MZONE, {.level = 3});
  Card a = board.Place(opponent, LOCATION_MZONE);
  Card b = board.Place(opponent, LOCATION_MZONE);
  Card synchro = PlainSynchro(board, 6);
  // With two monsters to pick from, the choice comes after the forced trigger and belongs to the
  // player who controls the switcher.
  board.SpecialSummon(synchro).Choose({switcher}).Forced(switcher).Choose({b}).Resolve();
  EXPECT_TRUE(b.IsDefensePos() && a.IsAttackPos());
}

// The tribute is a cost, paid at activation, so it stays spent even though the bouncer is banished
// before its effect resolves and cannot be summoned.
TEST(Synchron, TheBouncerIsNotRevivedOnceItHasLeftTheGraveyard) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_GRAVE, kBouncer);
  Card low = board.Place(me, LOCATION_MZONE, {.level = 2});
  board.Activate(bouncer)
      .Choose({low})
      .Meanwhile([&] { Duel::Remove(bouncer, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_REMOVED) && low.IsLocation(LOCATION_GRAVE));
}

// The defender is turned face-down between activation and resolution. An attack would have turned
// it face-up again, so finding it still face-down shows that no second battle took place.
TEST(Synchron, TheSpellAttackerAttacksNoDefenderThatTurnedFaceDown) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE, kSpellAttacker);
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 100, .defense = 100},
                              {.position = POS_FACEUP_DEFENSE});
  board.Attack(attacker, weak)
      .Trigger(attacker)
      .Meanwhile([&] { Duel::ChangePosition(defender, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEDOWN_DEFENSE));
}

// The leveler is a Junk monster itself and may pick itself. The opponent's other Level 3 monster
// is no Junk and is not offered.
TEST(Synchron, TheLevelerRaisesOrLowersAJunkMonsterOnEitherFieldOncePerTurn) {
  Board board;
  Card leveler = board.Place(me, LOCATION_HAND, kLeveler);
  Card second = board.Place(me, LOCATION_HAND, kLeveler);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.setcodes = {SET_JUNK}, .level = 3});
  board.Place(opponent, LOCATION_MZONE, {.level = 3});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Summon(leveler)
      .Trigger(leveler)
      .Offering({leveler, theirs})
      .Choose({theirs})
      .Option(aux::Stringid(kLeveler, 2))
      .Respond(watcher)
      .Resolve();
  // The option chosen above is the lowering one: 3 - 1 = 2.
  EXPECT_EQ(theirs.GetLevel(), 2);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Lowering would lead to Level 0, so there is nothing to choose and the script holds no Option
// step. The Level goes from 1 to 2.
TEST(Synchron, TheLevelerOnlyRaisesALevel1Monster) {
  Board board;
  Card leveler = board.Place(me, LOCATION_HAND, kLeveler);
  Card one = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_JUNK}, .level = 1});
  board.SummonByEffect(leveler).Trigger(leveler).Choose({one}).Resolve();  // one option only
  EXPECT_EQ(one.GetLevel(), 2);
}

// Both the discarder and another Tuner from the hand go to the Graveyard. The non-Tuner cannot
// take the Tuner's place, and the Synchron Spell in the Deck is not found, so the one Synchron
// monster is added.
TEST(Synchron, TheDiscarderTradesItselfAndATunerForASynchronMonster) {
  Board board;
  Card discarder = board.Place(me, LOCATION_HAND, kDiscarder);
  board.Place(me, LOCATION_HAND, {.level = 3});
  Card synchron = board.Place(me, LOCATION_DECK, kSynchron);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SYNCHRON}});
  EXPECT_FALSE(board.CanActivate(discarder));  // no other Tuner
  Card tuner = PlainTuner(board, 2, LOCATION_HAND);
  board.Activate(discarder).Resolve();
  EXPECT_TRUE(discarder.IsLocation(LOCATION_GRAVE) && tuner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(synchron.IsLocation(LOCATION_HAND));

  // A copy, another Tuner and another Synchron restore the whole setup, leaving only the limit by
  // name.
  Card second = board.Place(me, LOCATION_HAND, kDiscarder);
  PlainTuner(board, 2, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, kSynchron);
  EXPECT_FALSE(board.CanActivate(second)) << "once per turn by name";
}

// The offer takes in the discarder itself, which lies in the Graveyard as material by then, and
// leaves out the Level 1 monster that is no Tuner.
TEST(Synchron, TheDiscarderRevivesATunerThatCannotActivateItsEffectsThisTurn) {
  Board board;
  Card discarder = board.Place(me, LOCATION_MZONE, kDiscarder);
  board.Place(me, LOCATION_MZONE, {.level = 5});
  Card searcher = board.Place(me, LOCATION_GRAVE, kSearcher);
  board.Place(me, LOCATION_GRAVE, {.level = 1});
  // Something for the revived searcher to find. Without it the searcher would stay silent anyway,
  // and NeverOffering would prove nothing.
  board.Place(me, LOCATION_DECK, kSynchron);
  Card synchro = PlainSynchro(board, 6);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(synchro)
      .Choose({discarder})
      .Trigger(discarder)
      .Offering({discarder, searcher})
      .Choose({searcher})
      .Respond(watcher)
      .NeverOffering(searcher)
      .Resolve();
  EXPECT_TRUE(searcher.IsPosition(POS_FACEUP_DEFENSE));

  // A second copy used as Synchro Material this turn revives nothing, the first being there.
  Card second = board.Place(me, LOCATION_MZONE, kDiscarder);
  Card five = board.Place(me, LOCATION_MZONE, {.level = 5});
  // Both materials are named because other monsters stand on the field by now, and the second copy
  // has to be among those used.
  board.SpecialSummon(PlainSynchro(board, 6))
      .Choose({second, five})
      .NeverOffering(second)
      .Resolve();
  EXPECT_TRUE(discarder.IsLocation(LOCATION_GRAVE));
}

// The materials leave, so the flooder and the Level 4 monster hold two zones and three are free.
// Three of the five Level 2 monsters can therefore return, and 2 + 3 = 5 fills the field.
TEST(Synchron, TheFlooderRevivesAsManyLowMonstersAsThereAreZonesThenAllowsOneSummonMore) {
  Board board;
  Card flooder = board.Place(me, LOCATION_EXTRA, kFlooder);
  board.Place(me, LOCATION_MZONE, kSubstitute);
  board.Place(me, LOCATION_MZONE, {.level = 6});
  board.Fill(me, LOCATION_MZONE, 1, {.level = 4});
  Group low = board.Fill(me, LOCATION_GRAVE, 5, {.type = TYPE_EFFECT, .level = 2});
  board.Place(me, LOCATION_GRAVE, {.level = 3});
  Group three;
  for (Card c : low) {
    // Takes the first three in the group's order. It does not matter which three, as they are all
    // alike.
    if (three.size() < 3) three.AddCard(c);
  }
  board.SpecialSummon(flooder).ChooseAny(2).Trigger(flooder).Choose(three).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
  for (Card c : three) EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  // Asks only whether the player may still Special Summon, not whether there is room, since all
  // five zones are taken at this point.
  EXPECT_TRUE(board.Place(me, LOCATION_HAND, {.level = 1}).IsCanBeSpecialSummoned(Effect(), me));
}

// Zones are plentiful here, but the rule against summoning several monsters at once brings the
// number down to one: the flooder and one revived monster make 2.
TEST(Synchron, TheFlooderUnderTheOneAtATimeRuleRevivesOne) {
  Board board;
  Card flooder = board.Place(me, LOCATION_EXTRA, kFlooder);
  Card tuner = board.Place(me, LOCATION_MZONE, CARD_JUNK_SYNCHRON);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
  Group low = board.Fill(me, LOCATION_GRAVE, 3, {.type = TYPE_EFFECT, .level = 1});
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  board.SpecialSummon(flooder)
      .Choose({tuner, other})
      .Trigger(flooder)
      .Choose({low.GetFirst()})
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 2);
  // one Special Summon more this turn, and then none
  Card a = board.Place(me, LOCATION_GRAVE, {.level = 4});
  Card b = board.Place(me, LOCATION_GRAVE, {.level = 4});
  // Uses up the single Special Summon that the flooder still allows this turn. The field has free
  // zones, so the refusal of b comes from that allowance.
  board.SummonByEffect(a).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(b.IsCanBeSpecialSummoned(Effect(), me));
}

TEST(Synchron, TheFlooderBanishesItselfForAJunkSynchroFromTheExtraDeck) {
  Board board;
  // Marked as Synchro Summoned, though it was only laid on the field.
  Card flooder = board.Place(me, LOCATION_MZONE, kFlooder, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card junk = board.Place(me, LOCATION_EXTRA,
                          {.type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_JUNK}, .level = 8});
  Synchro::AddProcedure(junk);
  // With the limit on, the monster needs a proper summon. The flooder's effect has to count as a
  // Synchro Summon for it to come out.
  junk.EnableReviveLimit();
  // Same Level but no Junk, so it is no candidate and the script needs no choice.
  PlainSynchro(board, 8);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(flooder, theirs).Trigger(flooder).Resolve();
  EXPECT_TRUE(flooder.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(junk.IsLocation(LOCATION_MZONE) && junk.IsSynchroSummoned());
  // It counts as Synchro Summoned although no material was used, and must not report any.
  EXPECT_TRUE(junk.GetMaterial().empty());
}

TEST(Synchron, ThePairerRevivesAJunkAndSynchroSummonsWithBothBanished) {
  Board board;
  Card pairer = board.Place(me, LOCATION_MZONE, kPairer);  // Level 2
  Card junk =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_JUNK}, .level = 4});
  // A Junk of the right Level that is a Tuner, and so is missing from the offer.
  board.Place(me, LOCATION_GRAVE,
              {.type = TYPE_EFFECT | TYPE_TUNER, .setcodes = {SET_JUNK}, .level = 4});
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);  // Level 6, lists Synchron material
  PlainSynchro(board, 6);
  Card discarded = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // The steps follow the effect: the Spell is discarded as the cost, the Junk is picked from the
  // Graveyard, and at resolution the two are used as material, 2 + 4 = 6. Both end up banished and
  // not in the Graveyard.
  board.Activate(pairer).Choose({discarded}).Offering({junk}).Choose({pairer, junk}).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE) && bouncer.IsSynchroSummoned());
  EXPECT_TRUE(pairer.IsLocation(LOCATION_REMOVED) && junk.IsLocation(LOCATION_REMOVED));
}

// Its player needs a free Monster Zone for the Junk and two more Special Summons this turn; the
// opponent's room or count does not stand in for either.
TEST(Synchron, ThePairerNeedsItsPlayersZoneAndTwoSummonsLeft) {
  // One round has everything, and the other two take away one requirement each, so a refusal can
  // be traced to a single cause.
  enum Lack { kNothing, kZone, kSummons };
  for (Lack lack : {kNothing, kZone, kSummons}) {
    SCOPED_TRACE(lack);
    Board board;
    Card pairer = board.Place(me, LOCATION_MZONE, kPairer);
    board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_JUNK}, .level = 4});
    board.Place(me, LOCATION_EXTRA, kBouncer);
    board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
    // The pairer and four more monsters fill all five zones, so the Junk has nowhere to go.
    if (lack == kZone) board.Fill(me, LOCATION_MZONE, 4);
    // One summon left covers the Junk but not the Synchro Summon that follows it.
    if (lack == kSummons) board.Affect(me, EFFECT_LEFT_SPSUMMON_COUNT, 1);
    EXPECT_EQ(board.CanActivate(pairer), lack == kNothing);
  }
}

TEST(Synchron, ThePairerKeepsTheRevivedMonsterWhenNoSynchroIsLeft) {
  Board board;
  Card pairer = board.Place(me, LOCATION_MZONE, kPairer);
  Card junk =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_JUNK}, .level = 4});
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // The only fitting Synchro monster is gone before resolution. The first half still takes effect,
  // and neither monster may be used up as material when there is nothing to summon.
  board.Activate(pairer).Meanwhile([&] { Duel::SendtoGrave(bouncer, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(junk.IsLocation(LOCATION_MZONE) && pairer.IsLocation(LOCATION_MZONE));

  // Everything for a second use is there again, but the copy has used its turn's one.
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_JUNK}, .level = 4});
  board.Place(me, LOCATION_EXTRA, kBouncer);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(pairer));
}

// The candidates come from the Deck and the Graveyard alike, and the plain Level 3 monster is not
// among them. As with the doubler, a Fusion monster is barred from the Extra Deck afterwards.
TEST(Synchron, TheCallTributesForJunkWarriorOrAListerAndLocksTheExtraDeck) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCaller2);
  Card tribute = board.Place(me, LOCATION_MZONE);
  board.Fill(opponent, LOCATION_MZONE, 5);  // the room asked for is its player's
  Card warrior = board.Place(me, LOCATION_DECK, CARD_JUNK_WARRIOR);
  Card lister = board.Place(me, LOCATION_GRAVE, kDoubler);
  board.Place(me, LOCATION_DECK, {.level = 3});
  Card fusion = board.Place(me, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_FUSION, .level = 6});
  board.Activate(trap).Choose({tribute}).Offering({warrior, lister}).Choose({warrior}).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE) && tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(fusion.IsCanBeSpecialSummoned(Effect(), me));
}

// The tributed Junk Warrior lies in the Graveyard and fits by name when the choice is made, so it
// has to be excluded on purpose. The searcher from the hand is the only one left.
TEST(Synchron, TheCallCannotBringBackTheMonsterItTributed) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCaller2);
  Card warrior = board.Place(me, LOCATION_MZONE, CARD_JUNK_WARRIOR);
  Card other = board.Place(me, LOCATION_HAND, kSearcher);  // lists Junk Warrior
  board.Activate(trap).Choose({warrior}).Offering({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE) && warrior.IsLocation(LOCATION_GRAVE));
}

TEST(Synchron, TheCallNegatesAnOpponentsAnswerToTheSynchroMonstersEffect) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCaller2);
  Card recruiter = board.Place(me, LOCATION_MZONE, kRecruiter);
  Card low = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 1});
  Card answer = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  int lp = Duel::GetLP(opponent);
  // Three links: the recruiter's effect, the opponent's Trap and then the call. They resolve
  // backwards, so the 500 life points are negated before they are gained, and the recruiter's own
  // effect goes through.
  board.Activate(recruiter).Respond(answer).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), lp);
  EXPECT_TRUE(low.IsLocation(LOCATION_MZONE));
}

// The same opposing answer, but to a plain Spell. The call depends on what was answered and not
// only on who answered.
TEST(Synchron, TheCallIsNotOfferedAgainstAnAnswerToANonSynchroEffect) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCaller2);
  Card spell = board.PlaceQuick(me, TYPE_SPELL);
  Card answer = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  board.Activate(spell).Respond(answer).NeverOffering(trap).Resolve();
}

TEST(Synchron, TheJunkSearcherFindsJunkSynchronOrASpellOrTrapThatListsJunkWarrior) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kJunkSearcher);
  Card junk = board.Place(me, LOCATION_DECK, CARD_JUNK_SYNCHRON);
  Card trap = board.Place(me, LOCATION_DECK, kCaller2);
  // It shows that listing Junk Warrior is not enough for a monster: only Junk Synchron itself is
  // found among the monsters.
  board.Place(me, LOCATION_DECK, kDoubler);  // a monster that lists Junk Warrior
  board.Summon(searcher).Trigger(searcher).Offering({junk, trap}).Choose({trap}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
}

// The gain is 900: the searcher goes from 1600 to 2500 and the Warrior Synchro from 2500 to 3400.
// It appears only once the Battle Phase has begun.
TEST(Synchron, TheJunkSearcherStrengthensListersAndPrintedWarriorSynchrosInItsBattlePhase) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kJunkSearcher);
  Card warrior = board.Place(me, LOCATION_MZONE, kSpellAttacker);  // a Warrior Synchro
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 6});
  Card gained = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = 6});
  // This one becomes a Warrior card through an effect. The gain goes by the printed setcode, so
  // its attack stays at 1000, and the assertion makes sure the added setcode really took hold.
  board.Affect(gained, EFFECT_ADD_SETCODE, SET_WARRIOR);
  ASSERT_TRUE(gained.IsSetCard(SET_WARRIOR));
  Card theirs = board.Place(opponent, LOCATION_MZONE, CARD_JUNK_WARRIOR);
  EXPECT_EQ(searcher.GetAttack(), 1600);
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(searcher.GetAttack(), 2500);
  EXPECT_EQ(warrior.GetAttack(), 3400);
  EXPECT_EQ(plain.GetAttack(), 1000);
  EXPECT_EQ(gained.GetAttack(), 1000);
  EXPECT_EQ(theirs.GetAttack(), 1700);
}

TEST(Synchron, TheReviverReturnsAMaterialOfAWarriorSynchroSummon) {
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  Card tuner = board.Place(me, LOCATION_MZONE, kBouncerTuner);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  Card watcher = board.PlaceTargetWatcher(opponent);
  // Two triggers answer the same summon. The bouncer's own is declined, so only the reviver's goes
  // on the chain and the watcher's response belongs to it. Both materials are offered, the Tuner
  // included.
  board.SpecialSummon(bouncer)
      .Choose({tuner, other})
      .Trigger(reviver)
      .Offering({tuner, other})
      .Choose({other})
      .Decline(bouncer)
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(other.IsPosition(POS_FACEUP_DEFENSE));

  // A second Warrior Synchro Summon this turn is not answered.
  auto [tuner2, other2, warrior] = LayWarriorSynchroSummon(board);
  board.SpecialSummon(warrior).Choose({tuner2, other2}).NeverOffering(reviver).Resolve();
}

// An earlier link's cost banishes both materials before the reviver is activated: with no material
// left to target, it is no longer offered, and its use of the turn stays.
TEST(Synchron, TheReviverIsNotOfferedOnceTheMaterialsHaveLeftTheGraveyard) {
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  auto [tuner, other, warrior] = LayWarriorSynchroSummon(board);
  Card banisher = board.Place(me, LOCATION_MZONE, {.level = 1});
  // Two monsters lie in the Graveyard at this moment, the two materials, so a cost of two takes
  // exactly those.
  OptionalTrigger(banisher, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, [](Card c) { return c.IsMonster(); }), 2))
      .SetOperation([](const Call&) {})
      .Register();
  board.SpecialSummon(warrior)
      .Choose({tuner, other})
      .Trigger(banisher)
      .NoLongerOffering(reviver)
      .Resolve();
  ASSERT_TRUE(tuner.IsLocation(LOCATION_REMOVED) && other.IsLocation(LOCATION_REMOVED));

  // The next Warrior Synchro Summon of the turn is answered.
  auto [tuner2, other2, second] = LayWarriorSynchroSummon(board);
  // The banisher is declined this time, because its cost would again take both materials before
  // the reviver could pick one.
  board.SpecialSummon(second)
      .Choose({tuner2, other2})
      .Decline(banisher)
      .Trigger(reviver)
      .Choose({other2})
      .Resolve();
  EXPECT_TRUE(other2.IsPosition(POS_FACEUP_DEFENSE));
}

// An earlier link's cost does something to the summoned Warrior Synchro before the reviver is
// activated. One that left the field, even to come back at once, is no longer the monster that was
// Synchro Summoned: it leaves no material to target, and the reviver is not offered. One turned
// face-down and up again is still that monster; one that the opponent took is no longer the
// player's.
TEST(Synchron, TheReviverReadsTheSummonedMonsterOnlyWhileItStays) {
  // Each row gives something that can happen to the summoned monster and whether the reviver may
  // still be activated after it.
  struct Row {
    const char* what;
    void (*befalls)(Card);
    bool offered;
  };
  const Row rows[] = {
      {"banished", [](Card s) { Duel::Remove(s, POS_FACEUP, REASON_EFFECT); }, false},
      {"returned to the Extra Deck",
       [](Card s) { Duel::SendtoDeck(s, SEQ_DECKTOP, REASON_EFFECT); }, false},
      {kBanishedAndReturned.what, kBanishedAndReturned.befalls, false},
      {kTurnedFaceDownAndUp.what, kTurnedFaceDownAndUp.befalls, true},
      {kTaken.what, kTaken.befalls, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Board board;
    Card reviver = board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
    auto [tuner, other, warrior] = LayWarriorSynchroSummon(board);
    Card mover = board.Place(me, LOCATION_MZONE, {.level = 1});
    OptionalTrigger(mover, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
        .SetCost([warrior, befalls = row.befalls](const Call& call) {
          // The cost is also asked about without being paid. Moving the monster on such a probe
          // would change the board before the trigger is really activated.
          if (!call.IsProbe()) befalls(warrior);
          return true;
        })
        .SetOperation([](const Call&) {})
        .Register();
    if (row.offered) {
      // The mover goes first in both branches, so the event has already happened by the time the
      // reviver's turn to activate comes.
      board.SpecialSummon(warrior)
          .Choose({tuner, other})
          .Trigger(mover)
          .Trigger(reviver)
          .Choose({other})
          .Resolve();
      EXPECT_TRUE(other.IsPosition(POS_FACEUP_DEFENSE));
    } else {
      board.SpecialSummon(warrior)
          .Choose({tuner, other})
          .Trigger(mover)
          .NoLongerOffering(reviver)
          .Resolve();
      // Both materials are still in the Graveyard, so what is missing is the link to the summoned
      // monster and not a card to revive.
      EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE) && tuner.IsLocation(LOCATION_GRAVE));
    }
  }
}

// The materials end up in the Graveyard just as in a Warrior Synchro Summon. The only difference
// is that the summoned monster is no Warrior.
TEST(Synchron, TheReviverIgnoresAPlainSynchroSummon) {
  Board board;
  Card reviver = board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  Card tuner = PlainTuner(board, 2);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card synchro = PlainSynchro(board, 6);
  board.SpecialSummon(synchro).Choose({tuner, other}).NeverOffering(reviver).Resolve();
}

TEST(Synchron, TheReviverKeepsTheOpponentFromAnsweringAWarriorSynchrosEffect) {
  Board board;
  board.Place(me, LOCATION_SZONE, kReviver, {.position = POS_FACEUP});
  Card recruiter = board.Place(me, LOCATION_MZONE, kRecruiter);
  board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE, .level = 1});
  Card answer = board.PlaceQuick(opponent);
  // The answer is held back while the recruiter's link is open and usable once no chain is left.
  // The second step shows that the card could be activated all along, so it is the reviver that
  // kept it out.
  board.Activate(recruiter)
      .NotYet(answer)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, answer)
      .Resolve();
}

// Another Junk Synchron stays in the Deck, so the second copy would have a card to find if it were
// allowed to search.
TEST(Synchron, TheJunkSearchersSearchBindsBothCopiesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kJunkSearcher);
  Card second = board.Place(me, LOCATION_HAND, kJunkSearcher);
  Card junk = board.Place(me, LOCATION_DECK, CARD_JUNK_SYNCHRON);
  board.Place(me, LOCATION_DECK, CARD_JUNK_SYNCHRON);
  board.Summon(first).Trigger(first).Choose({junk}).Resolve();
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

TEST(Synchron, TheGuardServesFromTheHandOnlyOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kGuard);
  board.Place(me, LOCATION_HAND, kGuard);
  Card a = board.Place(me, LOCATION_MZONE, {.level = 4});
  board.Place(me, LOCATION_MZONE, {.level = 4});
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  Card again = board.Place(me, LOCATION_EXTRA, kBouncer);
  // One guard from the hand and one Level 4 monster are used, 2 + 4 = 6. A second guard, a second
  // Level 4 monster and a second bouncer remain, so only the turn's limit on serving from the hand
  // stops a repeat.
  board.SpecialSummon(bouncer).Choose({first, a}).Resolve();
  EXPECT_TRUE(bouncer.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSpecialSummon(again));
}

TEST(Synchron, TheFloodersExtraDeckSummonBindsBothCopiesOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kFlooder, {.summoned = SUMMON_TYPE_SYNCHRO});
  Card second = board.Place(me, LOCATION_MZONE, kFlooder, {.summoned = SUMMON_TYPE_SYNCHRO});
  const Plain junk_synchro = {
      .type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_JUNK}, .level = 8};
  Card junk = board.Place(me, LOCATION_EXTRA, junk_synchro);
  // Stays in the Extra Deck for the second flooder, which has someone to summon and is still not
  // offered its effect.
  board.Place(me, LOCATION_EXTRA, junk_synchro);
  Card a = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card b = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(first, a).Trigger(first).Choose({junk}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && junk.IsLocation(LOCATION_MZONE));
  board.Attack(second, b).NeverOffering(second).Resolve();
  // The second attack did win its battle, so the condition for the trigger was met.
  EXPECT_TRUE(b.IsLocation(LOCATION_GRAVE));
}

// A second monster stands ready to be tributed, so the other copy would not fail for want of a
// cost.
TEST(Synchron, TheCallIsActivatedOnlyOncePerTurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_SZONE, kCaller2);
  Card second = board.Place(me, LOCATION_SZONE, kCaller2);
  Card tribute = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE);
  Card warrior = board.Place(me, LOCATION_DECK, CARD_JUNK_WARRIOR);
  board.Place(me, LOCATION_DECK, CARD_STARDUST_DRAGON);
  board.Activate(first).Choose({tribute}).Choose({warrior}).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Synchron, TheLevelerLeavesATargetThatTurnedFaceDown) {
  Board board;
  Card leveler = board.Place(me, LOCATION_HAND, kLeveler);
  Card junk = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_JUNK}, .level = 3});
  // The raising option is chosen, which would make the Level 4. The target turns face-down before
  // resolution and must be left alone.
  board.Summon(leveler)
      .Trigger(leveler)
      .Choose({junk})
      .Option(aux::Stringid(kLeveler, 1))
      .Meanwhile([&] { Duel::ChangePosition(junk, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again before the Level is read, so that a change which had been applied while it was
  // face-down would show.
  Duel::ChangePosition(junk, POS_FACEUP_ATTACK);
  EXPECT_EQ(junk.GetLevel(), 3);
}

// The pairer returns to the hand before resolution. The Junk is still revived, but half the
// material is gone, so the bouncer has to stay in the Extra Deck.
TEST(Synchron, ThePairerSummonsNoSynchroOnceItHasLeft) {
  Board board;
  Card pairer = board.Place(me, LOCATION_MZONE, kPairer);
  Card junk =
      board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .setcodes = {SET_JUNK}, .level = 4});
  Card bouncer = board.Place(me, LOCATION_EXTRA, kBouncer);
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  board.Activate(pairer).Meanwhile([&] { Duel::SendtoHand(pairer, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(junk.IsLocation(LOCATION_MZONE) && bouncer.IsLocation(LOCATION_EXTRA));
}

// What these cards search or summon is chosen at resolution and declared for no player: here
// they are the opponent's.
TEST(Synchron, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  // Same shape as PlainTuner, but laid for the opponent, for whom the file's helper cannot lay
  // cards.
  auto tuner = [](Board& board, int level, Location where) {
    return board.Place(opponent, where, {.type = TYPE_EFFECT | TYPE_TUNER, .level = level});
  };
  auto synchro = [](Board& board, int level) {
    Card card = board.Place(opponent, LOCATION_EXTRA,
                            {.type = TYPE_EFFECT | TYPE_SYNCHRO, .level = level, .attack = 2000});
    Synchro::AddProcedure(card);
    return card;
  };
  // Builds the check that Inspect runs later, so it captures by value: the category and places are
  // parameters that no longer exist by then. It expects one card on chain link 1, with PLAYER_0 as
  // the player, and since the acting player is the opponent, a declaration made for the acting
  // player would not match.
  auto declared = [](Category category, Location places) {
    return [=] { ExpectDeclaredFrom(1, category, 1, PLAYER_0, places); };
  };
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kField);
    Card used = tuner(board, 3, LOCATION_MZONE);
    board.Place(opponent, LOCATION_DECK,
                {.type = TYPE_EFFECT, .setcodes = {SET_SYNCHRON}, .level = 2});
    // Inspect stands between the tribute and the choice from the Deck, where the link is on the
    // chain and nothing has been picked yet.
    board.Activate(field)
        .Choose({used})
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  // Both searchers can share one Deck, since each finds at least one of the two cards. ChooseAny
  // keeps the script free of which candidates each one sees.
  for (Passcode searcher : {kSearcher, kJunkSearcher}) {
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, searcher);
    board.Place(opponent, LOCATION_DECK, CARD_JUNK_SYNCHRON);
    board.Place(opponent, LOCATION_DECK, kSynchron);
    board.Summon(card)
        .Trigger(card)
        .Inspect(declared(CATEGORY_TOHAND, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
    board.Place(opponent, LOCATION_MZONE, {.level = 5});
    board.Place(opponent, LOCATION_HAND, {.level = 2});
    board.SpecialSummon(synchro(board, 6))
        .Choose({caller})
        .Trigger(caller)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card recruiter = board.Place(opponent, LOCATION_MZONE, kRecruiter);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_WARRIOR, .level = 2});
    board.Activate(recruiter)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_DECK))
        .ChooseAny()
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card discarder = board.Place(opponent, LOCATION_HAND, kDiscarder);
    board.Place(opponent, LOCATION_DECK, kSynchron);
    tuner(board, 2, LOCATION_HAND);
    // One Synchron in the Deck and one other Tuner in the hand leave nothing to choose, so the
    // script goes straight from the check to Resolve.
    board.Activate(discarder).Inspect(declared(CATEGORY_TOHAND, LOCATION_DECK)).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card flooder = board.Place(opponent, LOCATION_EXTRA, kFlooder);
    board.Place(opponent, LOCATION_MZONE, kSubstitute);
    board.Place(opponent, LOCATION_MZONE, {.level = 6});
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_EFFECT, .level = 2});
    // Only the materials are chosen before the check. What is revived is settled at resolution, so
    // the declaration names the Graveyard and no card.
    board.SpecialSummon(flooder)
        .ChooseAny(2)
        .Trigger(flooder)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_GRAVE))
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card flooder =
        board.Place(opponent, LOCATION_MZONE, kFlooder, {.summoned = SUMMON_TYPE_SYNCHRO});
    Card junk =
        board.Place(opponent, LOCATION_EXTRA,
                    {.type = TYPE_EFFECT | TYPE_SYNCHRO, .setcodes = {SET_JUNK}, .level = 8});
    Synchro::AddProcedure(junk);
    junk.EnableReviveLimit();
    Card theirs = board.Place(me, LOCATION_MZONE, {.attack = 100});
    board.Attack(flooder, theirs)
        .Trigger(flooder)
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA))
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card pairer = board.Place(opponent, LOCATION_MZONE, kPairer);
    Card junk = board.Place(opponent, LOCATION_GRAVE,
                            {.type = TYPE_EFFECT, .setcodes = {SET_JUNK}, .level = 4});
    board.Place(opponent, LOCATION_EXTRA, kBouncer);
    Card discarded = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL});
    // The discard and the Junk are settled at activation, before the check. The Synchro monster is
    // found only at resolution, so its summon is declared from the Extra Deck without naming it,
    // and the material is chosen after that.
    board.Activate(pairer)
        .Choose({discarded})
        .Choose({junk})
        .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_EXTRA))
        .Choose({pairer, junk})
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_SZONE, kCaller2);
  Card tribute = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_DECK, CARD_JUNK_WARRIOR);
  // The monster may come from any of three places, so all three have to be declared together even
  // though only the Deck holds a candidate here.
  board.Activate(trap)
      .Choose({tribute})
      .Inspect(declared(CATEGORY_SPECIAL_SUMMON, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE))
      .ChooseAny()
      .Resolve();
}

// Beside Junk Warrior the searcher comes out of the hand declaring its own summon from the hand,
// for no player.
TEST(Synchron, TheSearchersSummonIsDeclaredFromTheHand) {
  // Unlike the searches above, the card to be summoned is known at activation, so the declaration
  // has to name the searcher itself. The player is still expected to be PLAYER_0 although the
  // opponent acts.
  Board board({.turn_player = opponent});
  Card searcher = board.Place(opponent, LOCATION_HAND, kSearcher);
  board.Place(opponent, LOCATION_MZONE, CARD_JUNK_WARRIOR);
  board.Activate(searcher)
      .Inspect([searcher] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        // Leaves the lambda when nothing was declared, so the empty optional is not dereferenced
        // on the next lines.
        ASSERT_TRUE(info.has_value());
        EXPECT_TRUE(info->cards.Equal(searcher));
        EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                  std::tuple(1, PLAYER_0, LOCATION_HAND));
      })
      .Resolve();
}

}  // namespace
