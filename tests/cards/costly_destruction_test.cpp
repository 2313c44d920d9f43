/*
 * Plays cards that destroy at a price and checks who is left standing and what the player may
 * still do that turn. Each test builds a Board, puts cards on it, runs plays one after another and
 * then reads the state of the cards. Activate, Attack, EndTurn and the like return a play; answers
 * and probes are chained onto it, and Resolve closes it. The order of the setup matters: several
 * tests ask CanActivate before the last needed card is placed, so that the refusal can be told
 * from the later success.
 */
#include "board.h"

namespace {

constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

TEST(CostlyDestruction, TheDiceDestroyWhatIsBelowTheirSum) {
  // The sums are 2, 4, 5 and 12. The list takes its element type from the first entry, so
  // whichever pair comes first has to be spelled out as std::pair.
  for (auto [first, second] : {std::pair{1, 1}, {1, 3}, {2, 3}, {6, 6}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 22802010);
    Card twelve = board.Place(opponent, LOCATION_MZONE, {.level = 12});
    Card hidden = board.Place(opponent, LOCATION_MZONE, {.level = 1}, kSetMonster);
    // No roll could destroy anything yet: Level 12 is not below even the highest sum, 12, and the
    // Level 1 monster is face-down. The face-up Level 1 monster placed next makes the activation
    // possible.
    EXPECT_FALSE(board.CanActivate(trap));
    Card one = board.Place(me, LOCATION_MZONE, {.level = 1});
    Card rank_four = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
    board.Rig({first, second});
    board.Activate(trap)
        .Inspect([] {
          // Read while the trap still waits as chain link 1. The param holds the number of dice,
          // matching the two roll lines counted in the log.
          std::optional<OperationInfo> dice = Duel::GetOperationInfo(1, CATEGORY_DICE);
          EXPECT_TRUE(dice && dice->player == me && dice->param == 2);
        })
        .Resolve();
    EXPECT_EQ(
        std::ranges::count_if(board.Log(),
                              [](const std::string& line) { return line.starts_with("P1 rolls"); }),
        2);
    EXPECT_FALSE(one.IsOnField());
    // The comparison is strict: a sum of 4 spares Rank 4, while 5 and 12 destroy it. Level 1 falls
    // even to the lowest sum, since 1 < 2.
    EXPECT_EQ(rank_four.IsOnField(), first + second <= 4);
    EXPECT_TRUE(twelve.IsOnField() && hidden.IsOnField());
  }
}

TEST(CostlyDestruction, TwoSpellsCostTheBattlePhaseEvenWhenNegated) {
  for (bool negated : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 23924608);
    Group spells = board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Activate(trap)
        .Choose(spells)
        .Meanwhile([&] {
          // The trap is the only link, so link 1 is the trap itself, negated between its
          // activation and its resolution.
          if (negated) Duel::NegateActivation(1);
        })
        .Resolve();
    EXPECT_EQ(spells.FilterCount(&Card::IsOnField), negated ? 2 : 0);
    // Expected in both runs: the Battle Phase is the price of activating, owed even when the
    // Spells survive.
    EXPECT_FALSE(board.CanEnterBattlePhase());
  }
}

TEST(CostlyDestruction, SomeCardsComeTooLateOnceBattleHasBegun) {
  for (Passcode code : {23924608, 25345186, 27827272}) {
    Board board;
    Card card = board.Place(me, LOCATION_SZONE, code);
    // One setup gives all three cards what they need, so the refusal at the end cannot come from a
    // missing target.
    board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER});
    board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    EXPECT_TRUE(board.CanActivate(card)) << code;
    // No attack is declared: having entered the Battle Phase is enough to shut the cards out in
    // Main Phase 2.
    board.ToBattlePhase().Resolve();
    board.ToMainPhase2().Resolve();
    EXPECT_FALSE(board.CanActivate(card)) << code;
  }
}

TEST(CostlyDestruction, MonstersThatBattledFallAtTheEndOfTheBattlePhase) {
  Board board;
  Group mine = board.Fill(me, LOCATION_MZONE, 3);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, kSetMonster);
  // Without this the wall would stand in the way of the second attacker. The third monster never
  // battles and is the one expected to survive.
  board.Affect(mine[1], EFFECT_DIRECT_ATTACK);
  board.Activate(board.Place(me, LOCATION_HAND, 25345186)).Resolve();
  board.Attack(mine[0], wall).Resolve();
  board.Attack(mine[1]).Resolve();
  // Three attackers and the wall: the battles themselves destroyed nothing, so what is gone after
  // the phase fell to the card's effect.
  EXPECT_EQ((mine + wall).FilterCount(&Card::IsOnField), 4);
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE((mine + wall).Filter(&Card::IsOnField).Equal(mine[2]));
  EXPECT_EQ(wall.GetReasonPlayer(), me);
}

// A monster that battled and then left the field and came back, or was turned face-down and back,
// has lost its mark and stays at the end of the Battle Phase; one that was only taken by its
// opponent still falls there, under its new controller.
TEST(CostlyDestruction, AMonsterThatBattledStaysOnceItLeftOrTurnedFaceDown) {
  for (auto [way, stays] : {std::pair(Disturbance::kPutBack, true),
                            {Disturbance::kTurnedAndBack, true},
                            {Disturbance::kTaken, false}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 1000});
    // 1000 ATK against 2000 DEF destroys neither monster, so both reach the end of the battle with
    // their mark.
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, {.position = POS_FACEUP_DEFENSE});
    board.Activate(board.Place(me, LOCATION_HAND, 25345186)).Resolve();
    board.Attack(attacker, wall).Resolve();
    Undergo(wall, way);
    board.ToMainPhase2().Resolve();
    EXPECT_EQ(wall.IsOnField(), stays);
    // The undisturbed attacker falls in each run, which proves that the destruction did take
    // place.
    EXPECT_FALSE(attacker.IsOnField());
  }
}

// The end of the Battle Phase uses the destruction up where it cannot act: with the monster kept
// from being destroyed there, or with the Battle Phase cut short without its closing step. Nothing
// falls later in the turn.
TEST(CostlyDestruction, WhatBattledFallsAtTheEndOfTheBattlePhaseOrNever) {
  for (bool cut_short : {false, true}) {
    SCOPED_TRACE(cut_short);
    Board board;
    Card attacker = board.Place(me, LOCATION_MZONE);
    // Kept from being destroyed only until the Battle Phase is over.
    Effect shield = board.Affect(attacker, EFFECT_INDESTRUCTABLE_EFFECT, true)
                        .SetReset(RESET_PHASE | PHASE_BATTLE);
    // With the shield gone, only the skipped closing step can save the attacker in this run.
    if (cut_short) shield.Reset();
    board.Activate(board.Place(me, LOCATION_HAND, 25345186)).Resolve();
    board.Attack(attacker).Resolve();
    if (cut_short) board.SkipBattlePhase(me).Resolve();
    board.ToMainPhase2().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(attacker.IsOnField());
  }
}

TEST(CostlyDestruction, TheSummonLockLastsThroughYourNextTurn) {
  for (Player turn_player : {me, opponent}) {
    Board board({.turn_player = turn_player});
    Card trap = board.Place(me, LOCATION_SZONE, 25573115);
    Card copy = board.Place(me, LOCATION_SZONE, 25573115);
    Card held = board.Place(me, LOCATION_HAND);
    Card special = board.Place(me, LOCATION_MZONE, Plain{}, {.summoned = SUMMON_TYPE_SPECIAL});
    Card other = board.Place(opponent, LOCATION_MZONE, Plain{}, {.summoned = SUMMON_TYPE_NORMAL});
    Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{}, {.summoned = SUMMON_TYPE_SPECIAL});
    EXPECT_FALSE(board.CanActivate(trap));
    Card normal = board.Place(me, LOCATION_MZONE, Plain{}, {.summoned = SUMMON_TYPE_NORMAL});
    board.Activate(trap).Resolve();
    EXPECT_FALSE(special.IsOnField() || theirs.IsOnField());
    EXPECT_TRUE(normal.IsOnField() && other.IsOnField());
    // Gives the second copy something to destroy again, so its refusal is not for want of a
    // target.
    board.Place(opponent, LOCATION_MZONE, Plain{}, {.summoned = SUMMON_TYPE_SPECIAL});
    EXPECT_FALSE(board.CanActivate(copy));
    for (bool free : {false, true}) {
      // Ends at least one turn and stops at my next one. Starting on my turn that takes two turns,
      // starting on the opponent's just one; either way the first stop is locked and the second is
      // free.
      do board.EndTurn().Resolve();
      while (!Duel::IsTurnPlayer(me));
      EXPECT_EQ(board.CanSummon(held), free);
      EXPECT_EQ(board.CanSet(held), free);
    }
  }
}

TEST(CostlyDestruction, TheTargetsAttackIsMeasuredAgainstDefense) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 27827272);
  Card named = board.Place(me, LOCATION_MZONE, CARD_SUMMONED_SKULL);
  Card thunder = board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .attack = 1200});
  // 1100 ATK is too low to be offered, while the 1200 above is enough; the 3000 ATK monster below
  // is left out for not being a Thunder monster.
  board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .attack = 1100});
  board.Place(me, LOCATION_MZONE, {.attack = 3000});
  // Its DEF equals the target's 1200 ATK and that is enough to fall; its own 3000 ATK plays no
  // part. One step higher, 1300 DEF holds.
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 3000, .defense = 1200});
  Card sturdy = board.Place(opponent, LOCATION_MZONE, {.defense = 1300});
  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, kSetMonster);
  board.Activate(spell).Offering({named, thunder}).Choose(thunder).Resolve();
  EXPECT_FALSE(weak.IsOnField());
  EXPECT_TRUE(sturdy.IsOnField() && hidden.IsOnField());
  EXPECT_FALSE(board.CanEnterBattlePhase());
}

TEST(CostlyDestruction, ATargetTurnedFacedownMeasuresNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 27827272);
  Card thunder = board.Place(me, LOCATION_MZONE, {.race = RACE_THUNDER, .attack = 1200});
  // 500 DEF would fall to 1200 ATK if the target were still face-up at resolution.
  Card weak = board.Place(opponent, LOCATION_MZONE, {.defense = 500});
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(thunder, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(weak.IsOnField());
}

TEST(CostlyDestruction, TheTributeMustLeaveAMonsterSummonedThisTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 29876529);
  Card old = board.Place(opponent, LOCATION_MZONE, Plain{}, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .attack = 1400});
  Card dark = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK, .attack = 1500});
  board.SummonByEffect(dark).Resolve();
  // The only monster summoned this turn is the one that would be tributed, and the older one was
  // merely placed, so nothing would remain to destroy.
  EXPECT_FALSE(board.CanActivate(trap));
  Card fresh = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(fresh).Resolve();
  board.Activate(trap).Resolve();
  // Both reason bits must be set: the monster was tributed, and as a cost. The 1400 ATK monster
  // cannot pay, so no choice has to be answered.
  EXPECT_TRUE(dark.IsReason(REASON_RELEASE) && dark.IsReason(REASON_COST));
  EXPECT_TRUE(fresh.IsReason(REASON_DESTROY));
  EXPECT_TRUE(old.IsOnField());
}

}  // namespace
