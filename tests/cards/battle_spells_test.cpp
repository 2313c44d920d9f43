/*
 * Tests Spells and Traps that grant, redirect or forbid attacks. A card is activated at a chosen
 * moment, sometimes with its target disturbed before it resolves, and the attacks that follow show
 * the result in life points or in who may still attack. Tests of doubled Battle Phases count them
 * through one helper that also ends the turn, so what comes after it runs in the other player's
 * turn.
 */
#include "board.h"

namespace {

constexpr Passcode kOwnDoubleBattle = 27822206;

// Counts the Battle Phases of the turn by how often the monster gets to attack, and ends the turn.
int AttacksThisTurn(Board& board, Card monster) {
  int attacks = 0;
  // Has to be entered before Main Phase 2, else the count is 0. A pass makes at most one attack
  // and then leaves the current Battle Phase. If a second one is due, Main Phase 2 is not reached
  // yet and the loop runs again: a doubled turn gives 2, a plain one 1.
  while (Duel::GetCurrentPhase() != PHASE_MAIN2) {
    if (board.CanAttack(monster)) {
      board.Attack(monster).Resolve();
      ++attacks;
    }
    board.ToMainPhase2().Resolve();
  }
  board.EndTurn().Resolve();
  return attacks;
}

TEST(BattleSpells, TheChosenMonsterAttacksForEveryMonsterButNeverDirectly) {
  for (int defenders : {2, 4}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 19394153);
    Card other = board.Place(me, LOCATION_MZONE);
    board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_FALSE(board.CanActivate(spell));
    Card chosen = board.Place(me, LOCATION_MZONE, 21844576);
    Group theirs = board.Fill(opponent, LOCATION_MZONE, defenders, {.attack = 0});
    board.Activate(spell).Resolve();
    EXPECT_FALSE(board.CanAttack(other));
    // My three monsters, the face-down one and the chosen one included, allow three attacks.
    // Against 4 defenders the three are used up; against 2 one is left over, but it could only be
    // direct and is refused.
    for (int i = 0; i < std::min(defenders, 3); ++i) board.Attack(chosen, theirs[i]).Resolve();
    EXPECT_FALSE(board.CanAttack(chosen));
  }
}

TEST(BattleSpells, TheChosenMonsterAloneGainsNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 19394153);
  Card chosen = board.Place(me, LOCATION_MZONE, 21844576);
  board.Activate(spell).Resolve();
  // Counting only itself, the monster has its usual one attack, and that one may still be direct.
  board.Attack(chosen).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - chosen.GetAttack());
  EXPECT_FALSE(board.CanAttack(chosen));
}

// Targets turned face-down before these Spells resolve gain no attacks once flipped.
TEST(BattleSpells, TheAttackSpellsGiveNothingToAFacedownTarget) {
  for (Passcode spell : {Passcode{29307554}, Passcode{19394153}}) {
    SCOPED_TRACE(spell);
    Board board;
    Card card = board.Place(me, LOCATION_HAND, spell);
    Card monster = spell == 29307554 ? board.Place(me, LOCATION_MZONE, {.level = 8, .attack = 2000})
                                     : board.Place(me, LOCATION_MZONE, 21844576);
    // With a second monster 19394153 would be worth two attacks, so a missing gain cannot be put
    // down to the count.
    board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEUP_DEFENSE});
    if (spell == 29307554) board.Attack(monster, theirs).Resolve();
    board.Activate(card)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    // Turned up again before the check, so that a grant merely hidden by the face-down state would
    // be found.
    board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_FALSE(monster.IsHasEffect(EFFECT_EXTRA_ATTACK));
  }
}

TEST(BattleSpells, AChosenMonsterThatLeftAndReturnedIsLockedToo) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 19394153);
  Card chosen = board.Place(me, LOCATION_MZONE, 21844576);
  board.Activate(spell).Meanwhile([&] { Duel::Destroy(chosen, REASON_EFFECT); }).Resolve();
  board.SummonByEffect(chosen).Resolve();
  // Back as a new card, it falls under the attack ban on monsters that were not chosen.
  EXPECT_FALSE(board.CanAttack(chosen));
}

TEST(BattleSpells, TheNextBattlePhaseToBeginIsDoubled) {
  for (Player battler : {me, opponent}) {
    for (bool under_way : {false, true}) {
      Board board({.turn_player = battler});
      Card card = board.Place(me, LOCATION_SZONE, battler == me ? kOwnDoubleBattle : 19763315);
      Card attacker = board.Place(battler, LOCATION_MZONE);
      // kOwnDoubleBattle cannot be activated without a loss such as this one in the same turn.
      board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).Resolve();
      if (under_way) board.ToBattlePhase().Resolve();
      board.Activate(card).Resolve();
      EXPECT_EQ(AttacksThisTurn(board, attacker), under_way ? 1 : 2);
      // The helper has already passed the turn, so this call skips the other player's turn and
      // returns to the battler. Activated during a Battle Phase, the card gives counts of 1 and
      // then 2; activated before it, 2 and then 1.
      board.EndTurn().Resolve();
      EXPECT_EQ(AttacksThisTurn(board, attacker), under_way ? 2 : 1);
    }
  }
}

// A Battle Phase that is skipped is not the next one to begin.
TEST(BattleSpells, ASkippedBattlePhaseLeavesTheDoublingForTheNext) {
  Board board;
  Card card = board.Place(me, LOCATION_SZONE, kOwnDoubleBattle);
  Card attacker = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE)).Resolve();
  board.Activate(card).Resolve();
  // The skip ends with this turn, and the doubling has to outlast it.
  Duel::SkipPhase(me, PHASE_BATTLE, RESET_PHASE | PHASE_END);
  EXPECT_FALSE(board.CanEnterBattlePhase());
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(AttacksThisTurn(board, attacker), 2);
}

TEST(BattleSpells, OnlySomeLossesEarnTheSecondBattlePhase) {
  struct Case {
    Player by;
    CardType type;
    Location destination;
    bool earned;
  };
  // My own Spell earns the activation and my own Trap does not, while the opponent's Trap does.
  // Banishing the monster instead of sending it to the Graveyard spoils it even for an opponent's
  // Spell.
  for (Case test : {Case{opponent, TYPE_TRAP, LOCATION_GRAVE, true},
                    {me, TYPE_SPELL, LOCATION_GRAVE, true},
                    {me, TYPE_TRAP, LOCATION_GRAVE, false},
                    {opponent, TYPE_SPELL, LOCATION_REMOVED, false}}) {
    Board board;
    Group copies = {};
    for (int i = 0; i < 2; ++i) copies.AddCard(board.Place(me, LOCATION_SZONE, kOwnDoubleBattle));
    Group monsters = board.Fill(me, LOCATION_MZONE, 2);
    // A loss in battle comes first and must earn nothing, so a later yes can come only from the
    // effect.
    board.Attack(monsters[0], board.Place(opponent, LOCATION_MZONE, {.attack = 2000})).Resolve();
    EXPECT_FALSE(board.CanActivate(copies[0]));
    auto destroy = [&](const Call&) {
      Duel::Destroy(monsters[1], REASON_EFFECT, test.destination);
    };
    board.Do(test.by, destroy, test.type).Resolve();
    ASSERT_EQ(board.CanActivate(copies[0]), test.earned);
    if (!test.earned) continue;
    board.Activate(copies[0]).Resolve();
    EXPECT_FALSE(board.CanActivate(copies[1]));
  }
}

TEST(BattleSpells, TheSpellReturnsWhenYourMonsterGoesBackToADeck) {
  for (CardType type : {TYPE_NORMAL, TYPE_FUSION}) {
    Board board;
    Card spell = board.Place(me, LOCATION_GRAVE, kOwnDoubleBattle);
    // Hands back the step unresolved, so callers can add the prompts they expect. The inner
    // callback copies card because the parameter is gone by the time the step resolves.
    auto shuffle_in = [&](Card card) {
      return board.Do(opponent, [card](const Call&) {
        Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
      });
    };
    shuffle_in(board.Place(opponent, LOCATION_MZONE)).NeverOffering(spell).Resolve();
    shuffle_in(board.Place(me, LOCATION_GRAVE)).NeverOffering(spell).Resolve();
    shuffle_in(board.Place(me, LOCATION_MZONE, {.type = type})).Trigger(spell).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
    // This copy meets a matching return in the same turn and is not offered: the first copy's use
    // counts for both.
    Card copy = board.Place(me, LOCATION_GRAVE, kOwnDoubleBattle);
    shuffle_in(board.Place(me, LOCATION_MZONE)).NeverOffering(copy).Resolve();
  }
}

TEST(BattleSpells, TheTeamAttacksDirectlyForFixedDamage) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 20858318);
  Group team;
  for (Passcode code : {76922029, 6967870, 61587183, 48768179, 74153887}) {
    EXPECT_FALSE(board.CanActivate(spell));
    team.AddCard(board.Place(me, LOCATION_MZONE, code));
  }
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Activate(spell).Resolve();
  board.Destroy(opponent, team[4]).Resolve();
  Card latecomer = board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(latecomer.GetAttackableTarget().direct);
  // A team member's direct attack past the defender deals a fixed 400, even with team[4] gone
  // since resolution. The attack on the defender costs 1000 instead, and the latecomer, its way
  // now clear, deals its full 1000.
  board.Attack(team[0]).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7600);
  board.Attack(team[1], defender).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6600);
  board.Attack(latecomer).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 5600);
}

TEST(BattleSpells, SmallMonstersMustAttackTheLure) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, 26509612);
  Card lure = board.Place(me, LOCATION_MZONE, 74711057);
  board.Place(me, LOCATION_MZONE);
  Card small = board.Place(opponent, LOCATION_MZONE);
  Card large = board.Place(opponent, LOCATION_MZONE, {.level = 5});
  Card xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
  EXPECT_FALSE(board.CanActivate(trap));
  board.ToBattlePhase().Respond(trap).Resolve();
  EXPECT_TRUE(small.GetAttackableTarget().monsters.Equal(lure));
  EXPECT_TRUE(small.IsHasEffect(EFFECT_MUST_ATTACK));
  for (Card free : {large, xyz}) EXPECT_EQ(free.GetAttackableTarget().monsters.size(), 2);
  board.Attack(small, lure).Resolve();
  board.ToMainPhase2().Resolve();
}

TEST(BattleSpells, AttacksPassOverYourMonsters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 27744077);
  Card late = board.Place(me, LOCATION_SZONE, 27744077);
  board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(trap));
  board.EndTurn().Respond(trap).Resolve();
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.empty());
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(late));
}

TEST(BattleSpells, DestroyingADefenderEarnsALargeMonsterASecondAttack) {
  Board board;
  constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};
  Card spell = board.Place(me, LOCATION_HAND, 29307554);
  Card second = board.Place(me, LOCATION_HAND, 29307554);
  Card large = board.Place(me, LOCATION_MZONE, {.level = 8, .attack = 2000});
  board.Place(me, LOCATION_MZONE, {.level = 7});
  // Two near misses, both by effect: my own defender and an opponent's monster in Attack Position.
  // The Spell opens only after the battle below destroys a defender of theirs.
  board.Destroy(me, board.Place(me, LOCATION_MZONE, Plain{}, kDefending)).Resolve();
  board.Destroy(me, board.Place(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_FALSE(board.CanActivate(spell));
  board.Attack(large, board.Place(opponent, LOCATION_MZONE, Plain{}, kDefending)).Resolve();
  board.Activate(spell).Resolve();
  EXPECT_FALSE(board.CanActivate(second));
  board.Attack(large).Resolve();
  EXPECT_FALSE(board.CanAttack(large));
}

}  // namespace
