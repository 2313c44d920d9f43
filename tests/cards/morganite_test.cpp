/*
 * Plays out short duels on a Board to check the Spell kRules and the monster kMonster. A test
 * places cards straight into zones, then strings a play such as Activate, Summon or Attack
 * together with the answers it expects, and runs it with Resolve before reading the result back
 * from the cards or from Duel. State carries over from one play to the next on the same Board, so
 * turn ends, spent once-per-turn uses and emptied zones decide what the later lines see.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRules = 19403423, kMonster = 29439831;

// A Spell with the Morganite setcode and no effect of its own, for paying costs, being searched
// and being counted. The zeroing test relies on two cards placed from it counting as two different
// names.
const Plain kMorganiteSpell = {.type = TYPE_SPELL, .setcodes = {SET_MORGANITE}};

// A monster in the player's hand with a quick effect there that gains its player 100.
Card HandQuick(Board& board, Player player) {
  // Serves as a probe: whether CanActivate accepts this card tells if its player may still use
  // monster effects in the hand.
  Card monster = board.Place(player, LOCATION_HAND, {.type = TYPE_EFFECT});
  Quick(monster, LOCATION_HAND).Does(action::Recover(100)).Register();
  return monster;
}

TEST(Morganite, TheRulesLastForTheWholeDuel) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRules);
  Card in_hand = HandQuick(board, me);
  Card on_field = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  Card theirs = HandQuick(board, opponent);
  // Shows that the effect was usable beforehand, so the refusal after the Spell resolves is the
  // Spell's doing.
  ASSERT_TRUE(board.CanActivate(in_hand));
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(in_hand));
  // The ban covers the hand only; the same kind of effect on the field still works.
  EXPECT_TRUE(board.CanActivate(on_field));

  // Three monsters for a limit of two Normal Summons a turn: the first two go through and the
  // third is refused.
  Card first = board.Place(me, LOCATION_HAND), second = board.Place(me, LOCATION_HAND);
  Card third = board.Place(me, LOCATION_HAND);
  board.Summon(first).Resolve();
  board.Summon(second).Resolve();
  EXPECT_FALSE(board.CanSummon(third));

  board.EndTurn().Resolve();
  // The opponent's hand is not bound by the rules.
  EXPECT_TRUE(board.CanActivate(theirs));
  // Counted during the opponent's turn, so the difference measured afterwards is the player's next
  // draw: two cards.
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 2);
  EXPECT_FALSE(board.CanActivate(in_hand));
  // Once it has resolved, no copy can be activated again in the duel.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRules)));
}

// Negated, it has not resolved: a copy can still be used later.
TEST(Morganite, TheRulesCountOnlyOnceResolved) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRules);
  Card copy = board.Place(me, LOCATION_HAND, kRules);
  // The Spell is chain link 1, and the callback runs after it is activated but before it resolves.
  board.Activate(spell).Meanwhile([] { Duel::NegateActivation(1); }).Resolve();
  EXPECT_TRUE(board.CanActivate(copy));
}

TEST(Morganite, TheGraveEffectSilencesTheOpponentAfterYourNormalSummons) {
  Board board;
  Card grave = board.Place(me, LOCATION_GRAVE, kRules);
  Card copy = board.Place(me, LOCATION_HAND, kRules);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  Card own = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  // The cost is paid from two places: the card banishes itself from the Graveyard and a copy is
  // discarded from the hand.
  board.Activate(grave).Resolve();
  EXPECT_TRUE(grave.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(copy.IsReason(REASON_DISCARD | REASON_COST));

  // The opponent's monster effect is refused only until the chain after the summon has ended.
  board.Summon(board.Place(me, LOCATION_HAND))
      .Respond(own)
      .By(opponent)
      .Respond(trap)
      .NotYet(quick)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, quick)
      .Resolve();
  // 8000 + 100: the player's own monster effect may answer the summon.
  EXPECT_EQ(Duel::GetLP(me), 8100);
  // 8000 + 100 from the Trap, which is not silenced, + 100 from the monster once no chain is left.
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
  // It does nothing once the turn is over.
  board.EndTurn().Resolve();
  // The second turn end brings the player's own turn back, so the same kind of summon can be tried
  // again.
  board.EndTurn().Resolve();
  board.Summon(board.Place(me, LOCATION_HAND)).By(opponent).Respond(quick).Resolve();
  // 8200 + 100: this time the monster effect answers the summon directly.
  EXPECT_EQ(Duel::GetLP(opponent), 8300);
}

TEST(Morganite, TheGraveEffectNeedsACopyInHandAndWorksOncePerTurn) {
  {
    Board board;
    // With no copy in the hand there is nothing to discard.
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kRules)));
  }
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kRules);
  Card second = board.Place(me, LOCATION_GRAVE, kRules);
  Card discarded = board.Place(me, LOCATION_HAND, kRules);
  // A second copy stays in the hand after the discard, so the refusal below comes from the
  // once-per-turn limit and not from an unpayable cost.
  board.Place(me, LOCATION_HAND, kRules);
  board.Activate(first).Choose({discarded}).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
}

// The opponent's own Normal Summons are not covered.
TEST(Morganite, TheGraveEffectLeavesTheOpponentsSummons) {
  Board board;
  board.Place(me, LOCATION_HAND, kRules);
  Card grave = board.Place(me, LOCATION_GRAVE, kRules);
  board.Activate(grave).Resolve();
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).By(opponent).Respond(quick).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Morganite, TheMonsterNegatesEveryAttackWhileSpellsRemain) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, kMonster);
  Card first = board.Place(me, LOCATION_GRAVE, kMorganiteSpell);
  Card second = board.Place(me, LOCATION_GRAVE, kRules);
  // One attacker for each case: two attacks that a Spell can pay to negate, then one with no Spell
  // left.
  Card one = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card two = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card three = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // Two Spells could pay here, so one is chosen; the next negation has only the other.
  board.Attack(one, monster).By(me).Trigger(monster).Choose({first}).Resolve();
  board.Attack(two, monster).By(me).Trigger(monster).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(second.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  // With the Graveyard out of Spells the attack goes through, and 3000 ATK destroys the monster.
  board.Attack(three, monster).NeverOffering(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// An attacker that its own trigger's cost banished and returned before the negation could be
// activated is out of the battle: the negation is not offered, and the Spell stays.
TEST(Morganite, TheMonsterLeavesAnAttackerThatLeftTheBattle) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, kMonster);
  Card spell = board.Place(me, LOCATION_GRAVE, kMorganiteSpell);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, /*forced=*/true);
  board.Attack(attacker, monster).NeverOffering(monster).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // With its attacker out of the battle, the monster survives although nothing was negated.
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

// Only a Morganite Spell pays: not a Morganite monster, nor another Spell.
TEST(Morganite, TheNegationCostsAMorganiteSpell) {
  for (const Plain& plain :
       {Plain{.type = TYPE_EFFECT, .setcodes = {SET_MORGANITE}}, Plain{.type = TYPE_SPELL}}) {
    Board board({.turn_player = opponent});
    Card monster = board.Place(me, LOCATION_MZONE, kMonster);
    board.Place(me, LOCATION_GRAVE, plain);
    board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 3000}), monster)
        .NeverOffering(monster)
        .Resolve();
  }
  // Nor does the player's own attack start it.
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kMonster);
  // The cost could be paid, so only the attacker's side keeps the effect from being offered.
  board.Place(me, LOCATION_GRAVE, kMorganiteSpell);
  board.Attack(monster).NeverOffering(monster).Resolve();
}

TEST(Morganite, TheMonsterSearchesAMorganiteSpellOncePerTurnByName) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kMonster);
  Card spell = board.Place(me, LOCATION_DECK, kMorganiteSpell);
  // This card and the next each meet half of the search's condition, the setcode or the Spell
  // type, and neither belongs in the offer below.
  board.Place(me, LOCATION_DECK, {.type = TYPE_EFFECT, .setcodes = {SET_MORGANITE}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card rules = board.Place(me, LOCATION_DECK, kRules);
  board.Summon(monster).Trigger(monster).Offering({spell, rules}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(spell, opponent));
  // Another copy in the same turn, with a Spell still in the Deck: the limit goes by name, not by
  // card.
  Card copy = board.Place(me, LOCATION_HAND, kMonster);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card next = board.Place(me, LOCATION_HAND, kMonster);
  // Two turns later the limit is lifted, and a Special Summon starts the search just as the Normal
  // Summon did.
  board.SummonByEffect(next).Trigger(next).Resolve();
  EXPECT_TRUE(rules.IsLocation(LOCATION_HAND));
}

// The search waits for the end of the effect that summoned the monster.
TEST(Morganite, TheSearchWaitsForTheSummoningEffectToEnd) {
  Board board;
  Card monster = board.Place(me, LOCATION_HAND, kMonster);
  Card spell = board.Place(me, LOCATION_DECK, kMorganiteSpell);
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(monster, after).Trigger(monster).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
}

TEST(Morganite, ThreeSpellNamesSetEveryOpposingAttackToZero) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kMonster);
  board.Place(me, LOCATION_GRAVE, kMorganiteSpell);
  board.Place(me, LOCATION_GRAVE, kMorganiteSpell);
  // Banished Spells count along with those in the Graveyard, which makes this the third name.
  board.Place(me, LOCATION_REMOVED, kRules);
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  Card own = board.Place(me, LOCATION_MZONE, {.attack = 1500});
  board.Activate(monster, 2).Resolve();
  EXPECT_EQ(strong.GetAttack(), 0);
  EXPECT_EQ(own.GetAttack(), 1500);
  // A monster already at 0 ATK is passed over and gets no effect.
  EXPECT_FALSE(weak.IsHasEffect(EFFECT_SET_ATTACK_FINAL));
  // Gives a second use something to lower, so that the refusal is due to the first use.
  board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  EXPECT_FALSE(board.CanActivate(monster, 2));
  board.EndTurn().Resolve();
  // The change outlasts the turn in which it was made.
  EXPECT_EQ(strong.GetAttack(), 0);
  // On the opponent's turn even a fresh copy is refused, though the names and a monster with 1000
  // ATK are still there.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kMonster), 2));
}

// Three copies of one Spell are one name; a face-down banished Spell does not count.
TEST(Morganite, TheZeroingCountsDifferentFaceupNames) {
  // Setup 0 has one name, from three copies. Setup 1 has two, since the third Spell is face-down.
  // Both fall short of three.
  for (int setup : {0, 1}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, kMonster);
    board.Place(opponent, LOCATION_MZONE);
    if (setup == 0) {
      for (int i = 0; i < 3; ++i) board.Place(me, LOCATION_GRAVE, kRules);
    } else {
      board.Place(me, LOCATION_GRAVE, kRules);
      board.Place(me, LOCATION_GRAVE, kMorganiteSpell);
      board.Place(me, LOCATION_REMOVED, kMorganiteSpell, {.position = POS_FACEDOWN});
    }
    EXPECT_FALSE(board.CanActivate(monster, 2)) << setup;
  }
}

// The monster's search is chosen at resolution and declared for no player: here the cards are the
// opponent's.
TEST(Morganite, TheMonstersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(opponent, LOCATION_HAND, kMonster);
  // The search needs a Morganite Spell in its own player's Deck, here the opponent's, before the
  // trigger can be used.
  board.Place(opponent, LOCATION_DECK, kMorganiteSpell);
  board.Summon(monster)
      .Trigger(monster)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
