/*
 * Exercises three Silent Swordsman monsters and their Spell, one rule to a test. A test places
 * cards on a fresh Board, scripts an action with the choices and responses it expects, and runs it
 * with Resolve, after which locations and stats are read. Chained expectations such as Offering
 * and NeverOffering have to come before Resolve. TargetingSpell supplies the destroying card that
 * the negation tests answer, so whether its target survives shows whether it was negated.
 */
#include "board.h"

namespace {

constexpr Passcode kStage = 1995985, kNextStage = 74388798, kSwordsman = 15180041,
                   kSpell = 18563744;

// Carries the set code and no card script of its own, so a stat change or a summon seen on it
// comes from the card under test. Its attack starts at 1000, which the Spell tests count from.
const Plain kFamily = {.type = TYPE_EFFECT, .setcodes = {SET_SILENT_SWORDSMAN}};

// Puts a face-down card in the player's Spell & Trap Zone that targets a monster on either field
// and destroys it on resolution. The type is a parameter so that a Trap with the very same effect
// can stand against the Spell.
Card TargetingSpell(Board& board, Player player, CardType type = TYPE_SPELL | TYPE_QUICKPLAY) {
  Card spell = board.Place(player, LOCATION_SZONE, {.type = type}, {.position = POS_FACEDOWN});
  Activation(spell)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget([](const Call& call) {
        Query any = Both(LOCATION_MZONE);
        // A probe asks just whether a legal target exists, so it has to return before the
        // selection below, which belongs to the real activation.
        if (call.IsProbe()) return step::CanTarget(call, any);
        step::Target(call.tp, HINTMSG_TARGET, any);
        return true;
      })
      .SetOperation(step::DestroyTargets)
      .Register();
  return spell;
}

// Only by Tributing a Warrior, and by no other Special Summon.
TEST(SilentSwordsman, TheSwordsmanArrivesOnlyByTributingAWarrior) {
  for (auto [race, offered] : {std::pair(RACE_WARRIOR, true), {RACE_BEAST, false}}) {
    Board board;
    Card swordsman = board.Place(me, LOCATION_HAND, kSwordsman);
    Card tribute = board.Place(me, LOCATION_MZONE, {.race = race});
    EXPECT_EQ(board.CanSpecialSummon(swordsman), offered) << race;
    if (offered) {
      board.SpecialSummon(swordsman).Choose({tribute}).Resolve();
      EXPECT_TRUE(swordsman.IsLocation(LOCATION_MZONE) && tribute.IsLocation(LOCATION_GRAVE));
    }
  }
  // The Graveyard copy is asked about through the global effect, standing for a summon by some
  // effect other than its own procedure.
  Board board;
  Card grave = board.Place(me, LOCATION_GRAVE, kSwordsman);
  EXPECT_FALSE(grave.IsCanBeSpecialSummoned(Effect::GlobalEffect(), me));
}

TEST(SilentSwordsman, TheSwordsmanGrowsInEveryStandbyPhase) {
  Board board;
  Card swordsman = board.Place(me, LOCATION_MZONE, kSwordsman);
  // The first two turn changes cover one Standby Phase of each player: 2300 + 500 = 2800, then
  // 2800 + 500 = 3300.
  board.EndTurn().Resolve();
  EXPECT_EQ(swordsman.GetAttack(), 2800);
  board.EndTurn().Resolve();
  EXPECT_EQ(swordsman.GetAttack(), 3300);
  // Turned face-down before the gain resolves, it gains nothing and loses what it had.
  board.EndTurn()
      .Meanwhile([&] { Duel::ChangePosition(swordsman, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Flipped up again before the attack is read. The result is the starting 2300: the 1000 gained
  // earlier is gone and the pending 500 was never added.
  board.ChangePosition(me, swordsman, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(swordsman.GetAttack(), 2300);
}

// Either player's Spell activation, once per turn.
TEST(SilentSwordsman, TheSwordsmanNegatesASpellActivationOncePerTurn) {
  Board board;
  Card swordsman = board.Place(me, LOCATION_MZONE, kSwordsman);
  Card mine = TargetingSpell(board, me);
  Card target = board.Place(opponent, LOCATION_MZONE);
  board.Activate(mine).Choose({target}).Respond(swordsman).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE) && target.IsLocation(LOCATION_MZONE));
  // The second Spell aims at the Swordsman itself. Its destruction proves that this Spell
  // resolved, the one negation of the turn being spent on the first.
  Card theirs = TargetingSpell(board, opponent);
  board.Activate(theirs).Choose({swordsman}).NeverOffering(swordsman).Resolve();
  EXPECT_TRUE(swordsman.IsLocation(LOCATION_GRAVE));
}

TEST(SilentSwordsman, TheSwordsmanLetsTrapsBe) {
  // The negation is still unused here, so the card type alone explains why no response is offered.
  Board board({.turn_player = opponent});
  Card swordsman = board.Place(me, LOCATION_MZONE, kSwordsman);
  Card trap = TargetingSpell(board, opponent, TYPE_TRAP);
  board.Activate(trap).Choose({swordsman}).NeverOffering(swordsman).Resolve();
}

// Destroyed by the opponent's effect or by battle it calls another Silent Swordsman, conditions
// ignored; destroyed by its own player's effect it calls none.
TEST(SilentSwordsman, TheSwordsmanCallsAnotherWhenTheOpponentDestroysIt) {
  Board board;
  Card swordsman = board.Place(me, LOCATION_MZONE, kSwordsman);
  // A copy with the same name sits in the Deck beside a valid choice, so the offered list must
  // leave it out.
  Card copy = board.Place(me, LOCATION_DECK, kSwordsman);
  Card called = board.Place(me, LOCATION_DECK, kNextStage);
  board.Destroy(opponent, swordsman)
      .Trigger(swordsman)
      .Offering({called})
      .Choose({called})
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && copy.IsLocation(LOCATION_DECK));

  Board own;
  Card mine = own.Place(me, LOCATION_MZONE, kSwordsman);
  // A valid monster waits in the Deck, so the silence comes from who destroyed the Swordsman and
  // not from a lack of choices.
  own.Place(me, LOCATION_DECK, kFamily);
  own.Destroy(me, mine).NeverOffering(mine).Resolve();

  Board battle({.turn_player = opponent});
  Card fought = battle.Place(me, LOCATION_MZONE, kSwordsman);
  // Placed in the hand this time, while the first case calls from the Deck, so both sources are
  // covered.
  Card family = battle.Place(me, LOCATION_HAND, kFamily);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, {.attack = 5000});
  battle.Attack(attacker, fought).Trigger(fought).Resolve();
  EXPECT_TRUE(family.IsLocation(LOCATION_MZONE));
}

// An opponent's Spell that targets it, with another card too, is negated; the opponent's Trap and
// my own Spell are not.
TEST(SilentSwordsman, TheStageNegatesTheOpponentsSpellsThatTargetIt) {
  struct Case {
    Player player;
    CardType type;
    bool negated;
  };
  for (auto [player, type, negated] : {Case{opponent, TYPE_SPELL | TYPE_QUICKPLAY, true},
                                       {opponent, TYPE_TRAP, false},
                                       {me, TYPE_SPELL | TYPE_QUICKPLAY, false}}) {
    Board board({.turn_player = player});
    Card stage = board.Place(me, LOCATION_MZONE, kStage);
    Card spell = TargetingSpell(board, player, type);
    // The Spell destroys what it targets, so the stage stays on the field exactly when the
    // activation was negated.
    board.Activate(spell).Choose({stage}).Resolve();
    EXPECT_EQ(stage.IsLocation(LOCATION_MZONE), negated) << type;
  }
}

// At its player's Standby Phase it gives way to the next stage, but not in the turn it arrived.
TEST(SilentSwordsman, TheStageGivesWayToTheNextStage) {
  // Starting in the opponent's turn makes the next Standby Phase that of the stage's player.
  Board board({.turn_player = opponent});
  Card stage = board.Place(me, LOCATION_MZONE, kStage);
  Card next = board.Place(me, LOCATION_DECK, kNextStage);
  board.Place(me, LOCATION_DECK, Plain{});  // drawn in the Draw Phase
  board.EndTurn().Trigger(stage).Resolve();
  EXPECT_TRUE(stage.IsLocation(LOCATION_GRAVE) && next.IsLocation(LOCATION_MZONE));
  // The status marks a completed proper summon, which a plain Special Summon by an effect would
  // not set.
  EXPECT_TRUE(next.IsStatus(STATUS_PROC_COMPLETE));

  // Summoned in the Draw Phase, it waits for the next Standby Phase of its player.
  Board fresh({.turn_player = opponent});
  Card summoned = fresh.Place(me, LOCATION_HAND, kStage);
  fresh.Place(me, LOCATION_DECK, kNextStage);
  Card quick = fresh.PlaceQuick(me, TYPE_TRAP, {.operation = [summoned](const Call& call) {
                                  Duel::SpecialSummon(summoned, call.tp);
                                }});
  fresh.EndTurn()
      .RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, quick)
      .NeverOffering(summoned)
      .Resolve();
  EXPECT_TRUE(summoned.IsLocation(LOCATION_MZONE));
}

// With no free zone it steps up from a Main Monster Zone, which its cost frees, but not from an
// Extra Monster Zone.
TEST(SilentSwordsman, TheStageNeedsTheZoneItFrees) {
  for (int sequence : {0, 5}) {
    Board board({.turn_player = opponent});
    Card stage = board.Place(me, LOCATION_MZONE, kStage, {.sequence = sequence});
    ASSERT_EQ(stage.GetSequence(), sequence);
    // Sequences 0 to 4 are Main Monster Zones and 5 is an Extra Monster Zone. At 0 the stage plus
    // four others fill the main row, and its cost opens one place. At 5 the main row is full
    // without it, and the zone it leaves cannot take a monster from the Deck.
    board.Fill(me, LOCATION_MZONE, sequence == 0 ? 4 : 5);
    board.Place(me, LOCATION_DECK, kNextStage);
    board.Place(me, LOCATION_DECK, Plain{});  // drawn in the Draw Phase
    if (sequence == 0) {
      board.EndTurn().Trigger(stage).Resolve();
      EXPECT_TRUE(stage.IsLocation(LOCATION_GRAVE));
    } else {
      board.EndTurn().NeverOffering(stage).Resolve();
    }
  }
}

TEST(SilentSwordsman, TheSpellStrengthensAndShieldsASwordsman) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card swordsman = board.Place(me, LOCATION_MZONE, kSwordsman);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(spell).Choose({swordsman}).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "the monster was targeted";
  // 2300 + 1500 = 3800; the defense rises as well.
  EXPECT_EQ(swordsman.GetAttack(), 3800);
  EXPECT_EQ(swordsman.GetDefense(), 3100);
  // The opponent's attempt has to come first, since the player's own effect gets past the shield
  // and removes the monster.
  board.Destroy(opponent, swordsman).Resolve();
  EXPECT_TRUE(swordsman.IsLocation(LOCATION_MZONE));
  board.Destroy(me, swordsman).Resolve();
  EXPECT_TRUE(swordsman.IsLocation(LOCATION_GRAVE));

  Board other;
  Card second = other.Place(me, LOCATION_HAND, kSpell);
  // Neither monster qualifies: one is the player's but outside the family, the other is family but
  // the opponent's.
  other.Place(me, LOCATION_MZONE, Plain{.type = TYPE_EFFECT});
  other.Place(opponent, LOCATION_MZONE, kFamily);
  EXPECT_FALSE(other.CanActivate(second));
}

// The gains outlast the turn; the shield does not.
TEST(SilentSwordsman, TheSpellsShieldEndsWithTheTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  // The scriptless monster keeps the sum plain, 1000 + 1500 = 2500; the Swordsman would add its
  // own 500 in the Standby Phase passed below.
  Card monster = board.Place(me, LOCATION_MZONE, kFamily);
  board.Activate(spell).Choose({monster}).Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), 2500);
  board.Destroy(opponent, monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

TEST(SilentSwordsman, TheSpellLeavesATargetTurnedFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kSpell);
  Card monster = board.Place(me, LOCATION_MZONE, kFamily);
  board.Activate(spell)
      .Choose({monster})
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again to read its attack, still 1000 because the Spell gave nothing to a
  // face-down target.
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1000);
}

// From the Graveyard, with no limit in the turn.
TEST(SilentSwordsman, TheSpellSearchesFromTheGraveyard) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kSpell);
  Card second = board.Place(me, LOCATION_GRAVE, kSpell);
  Card found = board.Place(me, LOCATION_DECK, kSwordsman);
  Card other = board.Place(me, LOCATION_DECK, kStage);
  // A Spell of the family, which the offered list must omit because the search takes monsters.
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_SILENT_SWORDSMAN}});
  board.Activate(first).Offering({found, other}).Choose({found}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && found.IsLocation(LOCATION_HAND));
  // The second copy works in the same turn. With the first find already in the hand, one match
  // remains, so no choice is scripted.
  board.Activate(second).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

}  // namespace
