/*
 * Checks effects that change what players may do: attack directly or twice, activate spells and
 * traps, use a declared card name, or hold a column of the field. A test usually activates the
 * effect on a fresh Board, resolves it, and then probes the new rule through CanActivate,
 * CanAttack, life points or card locations. Several tests alter the board in Meanwhile, between
 * activation and resolution, to separate what is fixed at activation from what is examined again
 * later. Others end turns to find out how long a restriction lasts.
 */
#include "board.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN};

TEST(IgnitionRules, ADirectAttackIsGrantedOnceAndBeforeBattle) {
  for (Passcode code : {255998, 30190809}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    Card copy = board.Place(me, LOCATION_MZONE, code);
    // Without a monster on the other side every attack would be direct, and the damage below would
    // prove nothing.
    board.Place(opponent, LOCATION_MZONE);
    board.Activate(monster).Resolve();
    // Only 30190809 costs life points: 8000 - 800 = 7200.
    EXPECT_EQ(Duel::GetLP(me), code == 30190809 ? 7200 : 8000);
    EXPECT_FALSE(board.CanActivate(monster));
    EXPECT_TRUE(board.CanActivate(copy));
    board.Attack(monster).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - monster.GetAttack());
    board.ToMainPhase2().Resolve();
    // The copy could still activate before the battle, so the later phase is what rules it out
    // now.
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

// The grant asks nothing again of this card: turned face-down before it resolves, it has the grant
// once flipped and attacks directly; returned to the hand, it is out of the grant's reach.
TEST(IgnitionRules, TheDirectAttackerTurnedFaceDownFirstHasItsGrantOnceFlipped) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 30190809);
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The 800 points stay paid although the card was face-down when the effect resolved.
  EXPECT_EQ(Duel::GetLP(me), 7200);
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  // Being flipped face-up does not give the effect back for a second use.
  EXPECT_FALSE(board.CanActivate(monster));
  board.Attack(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - monster.GetAttack());

  Board left;
  Card returned = left.Place(me, LOCATION_MZONE, 30190809);
  left.Activate(returned).Meanwhile([&] { Duel::SendtoHand(returned, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(returned.IsHasEffect(EFFECT_DIRECT_ATTACK));
}

TEST(IgnitionRules, TheOthersCannotAttackEvenIfTheDirectAttackerLeft) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 255998);
  Card other = board.Place(me, LOCATION_MZONE);
  // The attacker is gone before the effect resolves, yet the restriction on the other monsters
  // still takes hold.
  board.Activate(monster).Meanwhile([&] { Duel::Destroy(monster, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(board.CanAttack(other));
}

TEST(IgnitionRules, TheSecondAttackDoesNotStack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 29618570);
  // Two cards, so that after one is discarded the cost could be paid again and the refusal below
  // has another reason.
  Group hand = board.Fill(me, LOCATION_HAND, 2);
  board.Activate(monster).Choose(hand[0]).Resolve();
  EXPECT_TRUE(hand[0].IsReason(REASON_DISCARD));
  EXPECT_FALSE(board.CanActivate(monster));
  board.Attack(monster).Resolve();
  board.Attack(monster).Resolve();
  // The effect makes two attacks possible, and no third.
  EXPECT_FALSE(board.CanAttack(monster));
}

TEST(IgnitionRules, ACardTurnedFaceDownMeanwhileGainsNoAttack) {
  // Unlike 30190809 above, these two look at the card again when the effect resolves, and being
  // face-down then loses the gain for good.
  for (auto [code, gain] :
       {std::pair{255998, EFFECT_DIRECT_ATTACK}, {29618570, EFFECT_EXTRA_ATTACK}}) {
    SCOPED_TRACE(code);
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    // Discarded for 29618570.
    board.Place(me, LOCATION_HAND);
    board.Activate(monster)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    // Turned up again before the check, so that a missing gain cannot be put down to the card
    // still being face-down.
    board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_FALSE(monster.IsHasEffect(gain));
  }
}

TEST(IgnitionRules, SpellsAndTrapsAreLockedForBothPlayersThisTurn) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 11760174);
  Card other = board.Place(me, LOCATION_MZONE, 29417188);
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  // A plain card has no effect of its own; registering an activation is what lets it be activated
  // at all. The check before the effect confirms that both cards work without the lock.
  Activation(spell).Register();
  Card trap = board.PlaceQuick(opponent);
  EXPECT_TRUE(board.CanActivate(spell) && board.CanActivate(trap));
  board.Activate(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7200);
  for (Card card : {monster, spell, trap}) EXPECT_FALSE(board.CanActivate(card));
  // A monster effect is still available, so the lock covers spells and traps and not activations
  // in general.
  EXPECT_TRUE(board.CanActivate(other));
  board.EndTurn().Resolve();
  // The lock ends with the turn in which it was made.
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(IgnitionRules, TheDeclaredNameIsForbiddenThroughTheOpponentsTurn) {
  const Plain kDeclared = {.code = 900000001, .type = TYPE_TRAP};
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 29417188);
  // Copies of the declared card lie in three places under two players, since the ban goes by name
  // and not by place or owner.
  Card set = board.Place(opponent, LOCATION_SZONE, kDeclared, kSet);
  Activation(set).Register();
  Card held = board.Place(me, LOCATION_HAND, kDeclared);
  Card stocked = board.Place(me, LOCATION_DECK, kDeclared);
  board.Place(me, LOCATION_MZONE);
  board.Activate(monster).Announce(kDeclared.code).Resolve();
  EXPECT_FALSE(board.CanActivate(monster));
  // The ban must outlast the monster that made it.
  board.Destroy(opponent, monster).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(held.IsForbidden() && stocked.IsForbidden());
  EXPECT_FALSE(board.CanActivate(set));
  // The first turn end led into the opponent's turn, where the ban still held; the second one
  // lifts it.
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(set));
}

TEST(IgnitionRules, TheMoverSurvivesASummonOnlyInTheCentre) {
  for (bool normal : {true, false}) {
    // Zones are numbered from 0 to 4, so 2 is the centre and 1 stands for a place beside it.
    for (int zone : {1, 2}) {
      Board board;
      Card mover = board.Place(me, LOCATION_HAND, 24521754);
      (normal ? board.Summon(mover) : board.SummonByEffect(mover)).InZone(zone).Resolve();
      EXPECT_EQ(mover.IsLocation(LOCATION_GRAVE), zone != 2);
      // The gain of 3000 comes only in the centre. Elsewhere the mover has gone to the graveyard
      // and shows its base attack.
      EXPECT_EQ(mover.GetAttack() - mover.GetBaseAttack(), zone == 2 ? 3000 : 0);
    }
  }
}

TEST(IgnitionRules, TheMoverClearsTheColumnsThatItCrosses) {
  for (auto [from, to] : {std::pair{0, 3}, {4, 2}}) {
    Board board;
    Card mover = board.Place(me, LOCATION_MZONE, 24521754, {.sequence = from});
    Group mine = board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    Group theirs = board.Fill(opponent, LOCATION_MZONE, 5);
    // Zones are answered as a bit mask: zone 3 is 1 << 3, which is 8.
    board.Activate(mover).ChooseZones(1u << to).Resolve();
    EXPECT_TRUE(mover.IsOnField() && mover.IsSequence(to));
    EXPECT_FALSE(board.CanActivate(mover));
    for (int column = 0; column < 5; ++column) {
      // Both ends count as crossed, in either direction. Moving from 0 to 3 clears columns 0 to 3
      // and spares 4; moving from 4 to 2 clears 2 to 4 and spares 0 and 1.
      bool crossed = column >= std::min(from, to) && column <= std::max(from, to);
      EXPECT_EQ(mine[column].IsLocation(LOCATION_GRAVE), crossed) << column;
      // The opponent sits across the table, so their zones run the other way: column 0 faces their
      // zone 4.
      EXPECT_EQ(theirs[4 - column].IsLocation(LOCATION_GRAVE), crossed) << column;
    }
  }
}

// Back on the field, it is another card to the effect.
TEST(IgnitionRules, AMoverThatLeftMeanwhileClearsNothing) {
  Board board;
  Card mover = board.Place(me, LOCATION_MZONE, 24521754, {.sequence = 2});
  // Zone 2 is the centre for both players, so this monster shares the mover's column and would be
  // cleared if the move to zone 0 took place.
  Card facing = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
  board.Activate(mover)
      .ChooseZones(1)
      .Meanwhile([&] {
        // Leaving and coming back within the same callback puts the mover in zone 2 again, so its
        // position alone does not reveal that it was away.
        Duel::Remove(mover, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(mover);
      })
      .Resolve();
  EXPECT_TRUE(mover.IsOnField() && mover.IsSequence(2));
  EXPECT_TRUE(facing.IsOnField());
}

TEST(IgnitionRules, TheMoverStaysWhenItsZoneWasTaken) {
  Board board;
  Card mover = board.Place(me, LOCATION_MZONE, 24521754, {.sequence = 2});
  Card facing = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 2});
  // Mask 1 picks zone 0. The test counts on Place putting the new monster there, the first free
  // zone, before the effect resolves. With the move impossible, the starting column is not cleared
  // either.
  board.Activate(mover)
      .ChooseZones(1)
      .Meanwhile([&] { board.Place(me, LOCATION_MZONE); })
      .Resolve();
  EXPECT_TRUE(mover.IsSequence(2));
  EXPECT_TRUE(facing.IsOnField());
}

}  // namespace
