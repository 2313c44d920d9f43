/*
 * Plays out battles, destructions and targeting checks around two Field Spells and the FA monsters
 * they support. A test places cards on a Board, starts an event through it, then scripts which
 * triggers are taken, declined or not offered. Resolve closes such a script, so checks on where
 * cards ended up stand after it. Behaviour common to both spells is tested by looping over their
 * passcodes, and a fresh Board for each pass keeps a once-per-turn use from carrying over.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCircuit = 1061200;  // boosts through the Battle Phase, shields from targeting
constexpr Passcode kDome = 2144946;     // boosts in the Main Phases, discards after a battle loss

// Level 4 is the base for the boost tests: 4 + 2 = 6 while a Field Spell applies.
const Plain kFA = {.type = TYPE_EFFECT, .setcodes = {SET_FA}, .level = 4};

TEST(FA, TheFieldSpellsRaiseFAMonstersOfBothPlayersByTwoLevels) {
  // The second value is the level expected after the move to the Battle Phase: the Circuit keeps 4
  // + 2 = 6, while the Dome's boost stops and the level falls back to 4.
  for (auto [field, in_battle] : {std::pair(kCircuit, 6), {kDome, 4}}) {
    Board board;
    board.Place(me, LOCATION_FZONE, field);
    Card mine = board.Place(me, LOCATION_MZONE, kFA);
    Card theirs = board.Place(opponent, LOCATION_MZONE, kFA);
    Card plain = board.Place(me, LOCATION_MZONE, {.level = 4});
    EXPECT_EQ(mine.GetLevel(), 6);
    EXPECT_EQ(theirs.GetLevel(), 6);
    EXPECT_EQ(plain.GetLevel(), 4);
    board.ToBattlePhase().Resolve();
    EXPECT_EQ(mine.GetLevel(), in_battle);
  }
}

TEST(FA, TheCircuitShieldsItsPlayersFAMonstersFromTheOpponentsTargeting) {
  Board board;
  board.Place(me, LOCATION_FZONE, kCircuit);
  Card mine = board.Place(me, LOCATION_MZONE, kFA);
  Card plain = board.Place(me, LOCATION_MZONE, {});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kFA);
  // Whether a monster can be targeted depends on the effect that asks, so a blank monster on each
  // side lends an Ignition effect to ask with. The checks below vary the monster's set, the
  // effect's owner and the monster's controller in turn.
  Effect opposing = Ignition(board.Place(opponent, LOCATION_MZONE, {}), LOCATION_MZONE);
  Effect own = Ignition(board.Place(me, LOCATION_MZONE, {}), LOCATION_MZONE);
  EXPECT_FALSE(mine.IsCanBeEffectTarget(opposing));
  EXPECT_TRUE(plain.IsCanBeEffectTarget(opposing));
  EXPECT_TRUE(mine.IsCanBeEffectTarget(own));
  EXPECT_TRUE(theirs.IsCanBeEffectTarget(own));
}

TEST(FA, TheDomeDiscardsARandomCardWhenAnFAMonsterOfItsPlayerIsDestroyedByBattle) {
  for (bool family : {true, false}) {
    Board board({.turn_player = opponent});
    Card dome = board.Place(me, LOCATION_FZONE, kDome);
    // The second pass drops the FA set code, so losing the same battle must leave the Dome
    // unoffered.
    Card defender = board.Place(me, LOCATION_MZONE, family ? kFA : Plain{.type = TYPE_EFFECT});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Card card = board.Place(opponent, LOCATION_HAND, {});
    Play play = board.Attack(attacker, defender);
    if (!family) {
      play.NeverOffering(dome).Resolve();
      continue;
    }
    play.Trigger(dome).Resolve();
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && card.IsReason(REASON_DISCARD));
    board.Place(opponent, LOCATION_HAND, {});  // once per turn
    Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // The hand holds a card again and another FA monster is lost, so only the turn limit keeps the
    // Dome quiet here.
    board.Attack(second, board.Place(me, LOCATION_MZONE, kFA)).NeverOffering(dome).Resolve();
  }
  Board empty({.turn_player = opponent});  // nothing in the opponent's hand to discard
  Card dome = empty.Place(me, LOCATION_FZONE, kDome);
  Card attacker = empty.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  empty.Attack(attacker, empty.Place(me, LOCATION_MZONE, kFA)).NeverOffering(dome).Resolve();
}

// The battle loss is read as the battle left the monster: one that its own forced trigger's cost
// banished and sent back to the Graveyard before the Dome is offered still opens it.
TEST(FA, TheDomeAnswersTheBattleLossOnceTheLoserHasMovedOn) {
  Board board({.turn_player = opponent});
  Card dome = board.Place(me, LOCATION_FZONE, kDome);
  Card defender = board.Place(me, LOCATION_MZONE, kFA);
  ComesBackToTheGraveyardOn(board, defender, EVENT_BATTLE_DESTROYED);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card card = board.Place(opponent, LOCATION_HAND, {});
  board.Attack(attacker, defender).Trigger(dome).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE) && defender.IsReason(REASON_RETURN));
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && card.IsReason(REASON_DISCARD));
}

TEST(FA, EachFieldSpellSearchesAnotherFACardWhenDestroyedFaceUpByAnEffect) {
  for (Passcode code : {kCircuit, kDome}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, code);
    board.Place(me, LOCATION_DECK, code);  // not another copy
    Card wanted = board.Place(me, LOCATION_DECK, kFA);
    board.Destroy(opponent, field).Trigger(field).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  }
  Board board;
  // The Deck holds a card that could be found, yet this copy must not search: it has to be face-up
  // when the effect destroys it.
  Card set = board.Place(me, LOCATION_SZONE, kCircuit, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_DECK, kFA);
  board.Destroy(opponent, set).NeverOffering(set).Resolve();
  Card field = board.Place(me, LOCATION_FZONE, kDome);
  board.Place(opponent, LOCATION_HAND, {});
  // The search may be refused. Neither the face-down copy nor this declined one added a card, so
  // my hand is still empty.
  board.Destroy(opponent, field).Decline(field).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 0);
}

// The search of either Field Spell is declared for no player: here they are the opponent's.
TEST(FA, TheSearchesAreDeclaredForNoPlayer) {
  for (Passcode code : {kCircuit, kDome}) {
    SCOPED_TRACE(code);
    Board board;
    Card field = board.Place(opponent, LOCATION_FZONE, code);
    board.Place(opponent, LOCATION_DECK, kFA);
    board.Destroy(me, field)
        .By(opponent)
        .Trigger(field)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

}  // namespace
