/*
 * Tests cards that stay on the field tied to one monster or spell, and what happens to each
 * partner when the other leaves, turns face-down or changes hands. The tie is read through
 * GetFirstCardTarget. A table of bindings drives two general tests, one for a finished tie and one
 * for a tie broken before it forms; the tests after them cover what individual cards do while
 * bound. Bind does the usual setup by placing and resolving the card, so the field has to leave it
 * a single possible choice. Turns start with me, which makes every second EndTurn lead back to my
 * own phases.
 */
#include "board.h"

namespace {

constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};
constexpr Plain kContinuousSpell = {.type = TYPE_SPELL | TYPE_CONTINUOUS};

// Activates a Set card whose choices all have one answer.
Card Bind(Board& board, Passcode code) {
  // A rival target placed before this call would leave the activation with a choice that nobody
  // answers. Callers therefore add further monsters after Bind, or make them unfit as targets.
  Card card = board.Place(me, LOCATION_SZONE, code);
  board.Activate(card).Resolve();
  return card;
}

void Bounce(Board& board, Card card) { board.SendToHand(opponent, card).Resolve(); }

// One card with the partner it needs: who holds that partner, where it starts and which values
// make it a legal choice.
struct Binding {
  Passcode code;
  Player player;
  Location place;
  Plain bound;
  // True if the card goes to the Graveyard whichever way its partner leaves; false if it follows a
  // destruction but stays when the partner is returned to the hand.
  bool follows_any_leaving;
};

// Rows whose place is the Graveyard or the banished cards belong to cards that summon their
// partner; the others bind something already on the field. The tests tell the two groups apart by
// that place alone.
const Binding kBindings[] = {
    {12117532, opponent, LOCATION_MZONE, {}, false},
    {14005031, me, LOCATION_MZONE, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_WIND}, true},
    {16278116, me, LOCATION_MZONE, {.race = RACE_DRAGON}, true},
    {17787975, me, LOCATION_MZONE, {}, true},
    {18807108, opponent, LOCATION_MZONE, {}, false},
    {29267084, opponent, LOCATION_MZONE, {}, true},
    {20765952, opponent, LOCATION_SZONE, kContinuousSpell, true},
    {23440062, me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO}, false},
    {23869735, me, LOCATION_GRAVE, {.race = RACE_DINOSAUR}, false},
    {26956670, me, LOCATION_REMOVED, {.race = RACE_ROCK}, false},
    {27551, me, LOCATION_GRAVE, {}, false},
};

// Runs each binding through three endings. Destroying the partner destroys the card in all rows,
// returning the partner depends on follows_any_leaving, and returning the card takes the partner
// along only if the card had summoned it.
TEST(BoundCards, WhatTheLeavingOfOneDoesToTheOther) {
  enum Event { kBoundDestroyed, kBoundReturned, kCardReturned };
  for (const Binding& row : kBindings) {
    for (Event event : {kBoundDestroyed, kBoundReturned, kCardReturned}) {
      SCOPED_TRACE(testing::Message() << row.code << ", event " << event);
      Board board;
      // Something to discard: the row with 23869735 cannot be activated with an empty hand. The
      // other rows get the card as well, so that one layout fits the whole table.
      board.Place(me, LOCATION_HAND);
      Card bound = board.Place(row.player, row.place, row.bound);
      // Has to be read before Bind. Afterwards the partner is on the field in all rows, and a
      // summoned one could no longer be told from one that stood there from the start.
      bool revived = !bound.IsOnField();
      Card card = Bind(board, row.code);
      ASSERT_EQ(card.GetFirstCardTarget(), bound);
      if (event == kBoundDestroyed) {
        board.Destroy(opponent, bound).Resolve();
        EXPECT_TRUE(card.IsReason(REASON_DESTROY));
      } else if (event == kBoundReturned) {
        Bounce(board, bound);
        EXPECT_EQ(card.IsLocation(LOCATION_GRAVE), row.follows_any_leaving);
        // The tie is gone even where the card itself remains on the field.
        EXPECT_FALSE(card.GetFirstCardTarget());
      } else {
        Bounce(board, card);
        EXPECT_EQ(bound.IsLocation(LOCATION_GRAVE), revived);
      }
    }
  }
}

// Moves one of the two while the activation waits. No tie may form in either case, and a partner
// in the Graveyard or among the banished cards must not be summoned by a card that has left.
TEST(BoundCards, NothingIsBoundOrSummonedOnceEitherCardHasMoved) {
  for (const Binding& row : kBindings) {
    for (bool card_moves : {true, false}) {
      SCOPED_TRACE(row.code);
      Board board;
      board.Place(me, LOCATION_HAND);
      Card target = board.Place(row.player, row.place, row.bound);
      Card card = board.Place(me, LOCATION_SZONE, row.code);
      board.Activate(card)
          .Meanwhile([&] { Duel::SendtoHand(card_moves ? card : target, REASON_EFFECT); })
          .Resolve();
      EXPECT_FALSE(card.GetFirstCardTarget());
      // If the card moved, its partner is still in its starting place, untouched. If the partner
      // moved, it is no longer there.
      EXPECT_EQ(target.IsLocation(row.place), card_moves);
    }
  }
}

// The loss is 500 in each of my Standby Phases. The turns alternate from the opponent's, so the
// values run 2000, 1500, 1500, 1000.
TEST(BoundCards, AttackDropsInEachOwnStandbyPhaseAndALaterCopyCountsThemToo) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card trap = Bind(board, 12117532);
  for (int attack : {2000, 1500, 1500, 1000}) {
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), attack);
  }
  board.Destroy(opponent, trap).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2000);
  Bind(board, 12117532);
  // The second copy has seen no Standby Phase of its own, yet the monster drops by 2 x 500 at
  // once. The count is thus kept past the first trap's destruction, even though the attack
  // returned to 2000 in between.
  EXPECT_EQ(monster.GetAttack(), 1000);
}

// Turned face-down, the monster stays bound, but a Standby Phase that passes it face-down adds no
// loss that its flip would keep.
TEST(BoundCards, AStandbyPhaseSpentFaceDownCostsNoAttack) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card trap = Bind(board, 12117532);
  // The first EndTurn gives the turn to the opponent and the second gives it back to me, so each
  // call passes exactly one of my Standby Phases.
  auto to_own_standby = [&] {
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
  };
  to_own_standby();
  ASSERT_EQ(monster.GetAttack(), 1500);
  board.ChangePosition(opponent, monster, POS_FACEDOWN_DEFENSE).Resolve();
  to_own_standby();
  ASSERT_EQ(trap.GetFirstCardTarget(), monster);
  board.ChangePosition(opponent, monster, POS_FACEUP_ATTACK).Resolve();
  // Turning face-down cleared the 500 already lost, and the phase spent face-down added nothing.
  // The next Standby Phase counts from 2000 again and gives 1500.
  EXPECT_EQ(monster.GetAttack(), 2000);
  to_own_standby();
  EXPECT_EQ(monster.GetAttack(), 1500);
}

TEST(BoundCards, NegatesEveryEffectMonsterUntilItBecomesMaterial) {
  Board board;
  constexpr Plain kXyz = {.type = TYPE_XYZ | TYPE_EFFECT, .attribute = ATTRIBUTE_WIND};
  // The first Xyz Monster gets a material, which leaves the one without any as the single choice
  // for the trap.
  board.Attach(board.Place(me, LOCATION_MZONE, kXyz));
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card other = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card trap = Bind(board, 14005031);
  EXPECT_TRUE(xyz.IsDisabled() && other.IsDisabled());
  board.EndTurn().Resolve();
  // By the time the turn has passed, the trap has become material of the monster it was bound to.
  // It is no longer on the field, so its negation ends for both sides.
  EXPECT_EQ(trap.GetOverlayTarget(), xyz);
  EXPECT_FALSE(xyz.IsDisabled() || other.IsDisabled());
}

// Monsters with attack up to that of the bound Dragon cannot be Special Summoned by either player.
// The Dragons with 2600 defense and 2501 attack are over the card's limit and leave the third as
// the single choice.
TEST(BoundCards, TheSummonLockFollowsTheDragonsBaseAttack) {
  Board board;
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .defense = 2600});
  board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .attack = 2501});
  Card dragon = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON, .attack = 2000});
  Bind(board, 16278116);
  // Lifts the Dragon to 2500 while its base stays 2000. If the lock used the current value, the
  // monster with 2001 would be stopped too; it is let through, and 2000 is not.
  board.Affect(dragon, EFFECT_UPDATE_ATTACK, 500);
  for (Player player : {me, opponent}) {
    for (int attack : {2000, 2001}) {
      Card monster = board.Place(player, LOCATION_HAND, {.attack = attack});
      board.Do(player, [=](const Call&) { Duel::SpecialSummon(monster, player); }).Resolve();
      EXPECT_EQ(monster.IsOnField(), attack == 2001);
    }
  }
}

TEST(BoundCards, DamageIsTheDifferenceAtResolutionOncePerAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  // The bound monster has 1000 attack and loses both battles below. It has to survive them, or the
  // trap would have nothing left to be bound to for the next attack.
  board.Affect(monster, EFFECT_INDESTRUCTABLE_BATTLE);
  Card trap = Bind(board, 17787975);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1100});
  Card equal = board.Place(opponent, LOCATION_MZONE);
  board.EndTurn().Resolve();
  board.Attack(first, monster)
      .Respond(trap)
      .Meanwhile([&] {
        // Index 1 is the trap's second registered effect, the one waiting on the chain at this
        // moment. It cannot be chained a second time to the same attack.
        EXPECT_FALSE(trap.GetOwnEffects()[1].IsActivatable(me));
        first.UpdateAttack(200);
      })
      .Resolve();
  // The attacker rises to 1700 after the activation, and the damage is 1700 - 1000 = 700. A value
  // fixed at activation would have left 7500.
  EXPECT_EQ(Duel::GetLP(opponent), 7300);
  board.Attack(second, monster).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
  // Equal attack leaves no difference to deal, so the effect is not offered at all.
  board.Attack(equal, monster).NeverOffering(trap).Resolve();
}

// An attack that never reaches its Damage Step is over all the same, and the next one may use it.
TEST(BoundCards, AnAttackStoppedBeforeTheDamageStepLeavesTheNextOneItsUse) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Card trap = Bind(board, 17787975);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 1100});
  board.Place(opponent, LOCATION_HAND);
  board.EndTurn().Resolve();
  board.Attack(first, monster)
      .Respond(trap)
      .Meanwhile([&] { Duel::SendtoHand(first, REASON_EFFECT); })
      .Resolve();
  // The attacker is in the hand when the effect resolves, so no difference is taken from it. The
  // monster was given no battle protection here; it survives because the attack stops.
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(monster.IsOnField());
  board.Attack(second, monster).Respond(trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7900);
}

// While its link waits, the attacker is banished and returned (a new card, out of the battle: no
// damage) or taken by me (still the attacker: the opponent still takes the difference).
TEST(BoundCards, TheDifferenceIsTakenOnlyForAnAttackerStillInTheBattle) {
  // The second figure is the opponent's life afterwards: 8000 if nothing is dealt, or 8000 - (1500
  // - 1000) = 7500.
  for (auto [way, life] :
       {std::pair(Disturbance::kPutBack, 8000), std::pair(Disturbance::kTaken, 7500)}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Card trap = Bind(board, 17787975);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    board.EndTurn().Resolve();
    board.Attack(attacker, monster)
        .Respond(trap)
        .Meanwhile([&] { Undergo(attacker, way); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), life);
  }
}

// One card locks the monster and leaves its attack alone, even if it is face-down when bound. The
// other also takes 700 off, hence 300 out of 1000.
TEST(BoundCards, ALockedMonsterNeitherTurnsNorAttacks) {
  struct Case {
    Passcode code;
    Position position;
    int attack;
  };
  for (auto [code, position, attack] : {Case{18807108, POS_FACEUP_ATTACK, 1000},
                                        {18807108, POS_FACEDOWN_DEFENSE, 1000},
                                        {29267084, POS_FACEUP_ATTACK, 300}}) {
    Board board;
    Card monster = board.Place(opponent, LOCATION_MZONE, {}, {.position = position});
    Bind(board, code);
    // Placed after Bind so that it is not a second choice. It shows that an unbound monster beside
    // the locked one may still turn, which rules out a ban on the whole side.
    Card other = board.Place(opponent, LOCATION_MZONE);
    // Only the turn player may reposition or attack, so the checks on the opponent's monsters need
    // the opponent's turn.
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), attack);
    EXPECT_TRUE(board.CanReposition(other));
    EXPECT_FALSE(board.CanReposition(monster));
    EXPECT_FALSE(board.CanAttack(monster));
  }
}

// The trap is held back until the Damage Step and still counts: 1500 - 700 = 800, so my 1000 wins
// by 200 and the opponent falls to 7800. The trap then follows the destroyed defender to the
// Graveyard.
TEST(BoundCards, TheAttackLossCanComeInTheDamageStep) {
  Board board;
  Card attacker = board.Place(me, LOCATION_MZONE);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  Card trap = board.Place(me, LOCATION_SZONE, 29267084);
  board.Attack(attacker, defender).RespondWhen(Duel::IsDamageStep, trap).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7800);
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// Whoever controls the bound spell pays, me included. The first EndTurn passes the opponent's
// Standby Phase without damage; the second reaches mine and costs 500.
TEST(BoundCards, TheSpellsControllerTakesDamageInMyStandbyPhaseOnly) {
  for (Player holder : {me, opponent}) {
    Board board;
    board.Place(holder, LOCATION_SZONE, kContinuousSpell);
    Bind(board, 20765952);
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(holder), 8000);
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(holder), 7500);
    EXPECT_EQ(Duel::GetLP(holder.Opponent()), 8000);
  }
}

// The partner has to be face-up when the tie is formed. The spell never leaves its zone here, so
// its position alone prevents the tie.
TEST(BoundCards, ASpellTurnedFaceDownIsNotBound) {
  Board board;
  Card spell = board.Place(opponent, LOCATION_SZONE, kContinuousSpell);
  Card card = board.Place(me, LOCATION_SZONE, 20765952);
  board.Activate(card).Meanwhile([&] { Duel::ChangePosition(spell, POS_FACEDOWN); }).Resolve();
  EXPECT_FALSE(card.GetFirstCardTarget());
}

TEST(BoundCards, ARevivedSynchroIsNegatedAndWaitsATurnToAttack) {
  Board board;
  Card synchro = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
  Bind(board, 23440062);
  // Playing the card costs me 800 life points.
  EXPECT_EQ(Duel::GetLP(me), 7200);
  EXPECT_FALSE(board.CanAttack(synchro));
  board.EndTurn().Resolve();
  // Two turn ends bring my next turn. The attack ban has run out by then, while the negation goes
  // on for as long as shown here.
  board.EndTurn().Resolve();
  EXPECT_TRUE(synchro.IsDisabled());
  EXPECT_TRUE(board.CanAttack(synchro));
}

TEST(BoundCards, ARevivedDinosaurIsNegatedOnlyWhileBound) {
  Board board;
  Card dinosaur = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT, .race = RACE_DINOSAUR});
  Card trap = board.Place(me, LOCATION_SZONE, 23869735);
  // The Graveyard already holds a fitting Dinosaur, so it is the missing discard that keeps the
  // trap closed.
  EXPECT_FALSE(board.CanActivate(trap));
  Card cost = board.Place(me, LOCATION_HAND);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(cost.IsReason(REASON_DISCARD));
  EXPECT_TRUE(dinosaur.IsDisabled());
  // Losing the trap would otherwise destroy the Dinosaur along with it. Kept on the field by this
  // effect, it can show that its negation ends with the tie.
  board.Affect(dinosaur, EFFECT_INDESTRUCTABLE_EFFECT, 1);
  board.Destroy(opponent, trap).Resolve();
  EXPECT_TRUE(dinosaur.IsOnField());
  EXPECT_FALSE(dinosaur.IsDisabled());
}

// Turning the revived monster to Defense, face-up or face-down, sends both cards to the Graveyard.
// The change comes from an effect of the opponent, so it need not be my own repositioning.
TEST(BoundCards, AChangeToDefenseDestroysBoth) {
  for (Position position : {POS_FACEUP_DEFENSE, POS_FACEDOWN_DEFENSE}) {
    Board board;
    // With 1100 attack this one is over the card's limit, so the monster with the default 1000 is
    // the single choice.
    board.Place(me, LOCATION_GRAVE, {.attack = 1100});
    Card monster = board.Place(me, LOCATION_GRAVE);
    Card trap = Bind(board, 27551);
    board.Do(opponent, [=](const Call&) { Duel::ChangePosition(monster, position); }).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE)) << position;
    EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  }
}

// The tribute is a Plant of low level and the summoned one may be up to three levels higher. My
// five zones are full at the start, so the tribute itself makes the room.
TEST(BoundCards, APlantMakesRoomForOneUpToThreeLevelsHigher) {
  for (bool monster_leaves : {true, false}) {
    Board board;
    board.Fill(me, LOCATION_MZONE, 4, {.race = RACE_PLANT, .level = 3});
    Card seed = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .level = 2}, kSetMonster);
    Card spell = board.Place(me, LOCATION_HAND, 28529976);
    // From the level 2 seed the reach is 2 + 3 = 5, so level 6 is too high. The level 3 Plants
    // would reach it with 3 + 3 = 6, and the refusal shows that they cannot be the tribute.
    board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 6});
    EXPECT_FALSE(board.CanActivate(spell));
    Card in_deck = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 5});
    Card in_hand = board.Place(me, LOCATION_HAND, {.race = RACE_PLANT});
    // A face-down Plant of mine may be tributed, and both the Deck and the hand are searched for
    // its replacement.
    board.Activate(spell).Choose(seed).Offering({in_deck, in_hand}).Choose(in_deck).Resolve();
    EXPECT_TRUE(seed.IsReason(REASON_RELEASE));
    Bounce(board, monster_leaves ? in_deck : spell);
    // The tie works both ways: when either partner is returned to the hand, the one left behind is
    // destroyed.
    EXPECT_TRUE((monster_leaves ? spell : in_deck).IsReason(REASON_DESTROY));
  }
}

TEST(BoundCards, AnOpposingPlantIsTributedOnlyFaceUp) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 28529976);
  board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 5});
  Card lender = board.Place(me, LOCATION_SZONE, kContinuousSpell);
  // Extends my tributes for effects to the opponent's monster zone; the first range, my own side,
  // is left empty. Without this effect the opposing Plant could not be tributed in either
  // position.
  FieldEffect(lender, LOCATION_SZONE, EFFECT_EXTRA_RELEASE_NONSUM)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .Register();
  Card seed = board.Place(opponent, LOCATION_MZONE, {.race = RACE_PLANT, .level = 2}, kSetMonster);
  EXPECT_FALSE(board.CanActivate(spell));
  board.ChangePosition(opponent, seed, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_TRUE(board.CanActivate(spell));
  // Tributing an opposing monster frees a zone on that side and none on mine, unlike the tribute
  // of my own Plant in the test before.
  board.Fill(me, LOCATION_MZONE, 5);  // no room left for what is summoned in its place
  EXPECT_FALSE(board.CanActivate(spell));
}

// The tribute is paid at activation and is not given back when the summon fails. The summon fails
// either because the spell is no longer on the field or because no zone is free.
TEST(BoundCards, APlantSpellThatLeftOrFindsNoRoomSummonsNothingButKeepsItsTribute) {
  for (bool leaves : {true, false}) {
    Board board;
    Card seed = board.Place(me, LOCATION_MZONE, {.race = RACE_PLANT, .level = 2});
    Card plant = board.Place(me, LOCATION_DECK, {.race = RACE_PLANT, .level = 5});
    Card spell = board.Place(me, LOCATION_HAND, 28529976);
    board.Activate(spell)
        .Meanwhile([&] {
          if (leaves) Duel::SendtoHand(spell, REASON_EFFECT);
          // All five monsters fit because the seed has already left its zone as the tribute.
          if (!leaves) board.Fill(me, LOCATION_MZONE, 5);
        })
        .Resolve();
    EXPECT_TRUE(seed.IsReason(REASON_RELEASE)) << leaves;
    EXPECT_TRUE(plant.IsLocation(LOCATION_DECK)) << leaves;
  }
}

}  // namespace
