/*
 * Plays four Infernoid monsters through short scripted duels and checks where cards end up, which
 * effects are offered and how many life points remain. A test places cards on a Board, then builds
 * one statement that starts a play, names the answers and choices in the order the duel asks for
 * them, and ends in Resolve. Field, life points and used-up effects carry over between plays on
 * the same Board, so the once-per-turn checks depend on statement order. Effects that recover 100
 * act as probes: a total that stays at 8000 shows that the effect was negated.
 */
#include "board.h"

namespace {

constexpr Passcode kNegator = 14799437, kSweeper = 23440231, kRipper = 25811989,
                   kBouncer = 26034577;

// Carries nothing but the Infernoid setcode, so a card built from it can pay a summoning cost
// without bringing effects of its own.
const Plain kInfernoid = {.setcodes = {SET_INFERNOID}};
const Lying kFaceup = {.position = POS_FACEUP};
const Lying kFacedown = {.position = POS_FACEDOWN};

// Each banishes its own number of other Infernoid monsters; the one that banishes only one comes
// only from the hand, and a monster never pays for itself.
TEST(Infernoid, EachIsSummonedByBanishingItsNumberOfOthers) {
  // One row per monster: how many others it banishes, and whether it may also be summoned from the
  // Graveyard.
  struct Case {
    Passcode code;
    int banish;
    bool from_graveyard;
  };
  for (auto [code, banish, from_graveyard] :
       {Case{kSweeper, 3, true}, {kNegator, 3, true}, {kRipper, 2, true}, {kBouncer, 1, false}}) {
    for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
      Board board;
      Card monster = board.Place(me, place, code);
      // One short of the cost. With a cost of 3 this puts two in the Graveyard; with a cost of 1
      // it puts none there and the group starts empty.
      Group others = board.Fill(me, LOCATION_GRAVE, banish - 1, kInfernoid);
      EXPECT_FALSE(board.CanSpecialSummon(monster)) << code << " with one too few";
      // The last payment comes from the hand, so the offer below also proves that hand and
      // Graveyard are counted together.
      others.AddCard(board.Place(me, LOCATION_HAND, kInfernoid));
      // The hand works for all four rows; the Graveyard only where the row allows it.
      bool offered = place == LOCATION_HAND || from_graveyard;
      // An assertion rather than an expectation, because the summon below makes no sense if the
      // offer is wrong.
      ASSERT_EQ(board.CanSpecialSummon(monster), offered) << code << " from " << place;
      if (!offered) continue;
      board.SpecialSummon(monster).Choose(others).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
      for (Card other : others) EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
    }
  }
}

// Only face-up Effect Monsters count toward the eight stars.
TEST(Infernoid, FacedownAndNonEffectMonstersAddNoStars) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_HAND, kBouncer);
  board.Place(me, LOCATION_GRAVE, kInfernoid);
  // Two face-up Effect Monsters fit within the limit and a third does not, as the last check
  // shows. The face-down one and the one without an effect can therefore be on the field here only
  // because they are not counted.
  board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_EFFECT});
  Card hidden =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE);
  EXPECT_TRUE(board.CanSpecialSummon(bouncer));
  // Nothing else changes between the two checks, so the stars of this one monster are what closes
  // the summon.
  board.ChangePosition(me, hidden, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(board.CanSpecialSummon(bouncer));
}

TEST(Infernoid, TheSweeperSparesOnlyFaceupVoidSpellsAndTraps) {
  // The declined run is the control: the same field, with nothing destroyed.
  for (bool used : {true, false}) {
    Board board;
    Card sweeper = board.Place(me, LOCATION_HAND, kSweeper);
    Group others = board.Fill(me, LOCATION_GRAVE, 3, kInfernoid);
    // My own face-up card is at risk too, since the sweep covers both sides of the field.
    Card own = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, kFaceup);
    Card faceup_void =
        board.Place(opponent, LOCATION_SZONE,
                    {.type = TYPE_TRAP | TYPE_CONTINUOUS, .setcodes = {SET_VOID}}, kFaceup);
    // Belongs to the same archetype as the spared Trap but lies face-down, which is enough to lose
    // the protection.
    Card facedown_void = board.Place(opponent, LOCATION_SZONE,
                                     {.type = TYPE_SPELL, .setcodes = {SET_VOID}}, kFacedown);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    // The play is kept in a variable so that both branches continue the same summon and differ
    // only in how the trigger is answered.
    Play play = board.SpecialSummon(sweeper).Choose(others);
    if (used) {
      play.Trigger(sweeper).Resolve();
    } else {
      play.Decline(sweeper).Resolve();
    }
    // Compared with the flag itself: destroyed when the trigger was used, still in place when it
    // was declined.
    EXPECT_EQ(own.IsLocation(LOCATION_GRAVE), used);
    EXPECT_EQ(facedown_void.IsLocation(LOCATION_GRAVE), used);
    EXPECT_TRUE(faceup_void.IsLocation(LOCATION_SZONE));
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  }
}

// The sweeper answers a monster effect of either player, never its own, and may Tribute itself.
TEST(Infernoid, TheSweeperNegatesAndBanishesAnotherMonstersEffectOncePerTurn) {
  for (Player owner : {me, opponent}) {
    Board board;
    Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
    // A second possible Tribute. With it present, choosing the sweeper below is a real choice, and
    // the fodder must still be standing afterwards.
    Card fodder = board.Place(me, LOCATION_MZONE);
    Card monster = board.PlaceQuick(owner, TYPE_MONSTER, action::Recover(100));
    board.Activate(monster).Respond(sweeper, 1).By(me).Choose({sweeper}).Resolve();
    // The effect would have brought its owner to 8100.
    EXPECT_EQ(Duel::GetLP(owner), 8000) << owner.Index();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(sweeper.IsLocation(LOCATION_GRAVE)) << "it was its own Tribute";
    EXPECT_TRUE(fodder.IsLocation(LOCATION_MZONE));
  }
  // A fresh Board for the limits, since the sweepers above were Tributed. Its three plays share
  // one turn.
  Board board;
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  board.Place(me, LOCATION_MZONE);
  // A Spell's effect is outside what the sweeper answers, so this one resolves and the opponent
  // gains 100.
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL, action::Recover(100)))
      .NeverOffering(sweeper)
      .Resolve();
  Card first = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(first).Respond(sweeper, 1).By(me).ChooseAny().Resolve();
  Card second = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(second).NeverOffering(sweeper).Resolve();
  // The Spell gave 100, the first monster's effect was negated and the second one's gave 100: 8000
  // + 100 + 0 + 100 = 8200.
  EXPECT_EQ(Duel::GetLP(opponent), 8200);
}

TEST(Infernoid, TheSweeperAnswersInTheDamageStep) {
  Board board;
  Card sweeper = board.Place(me, LOCATION_MZONE, kSweeper);
  Card fodder = board.Place(me, LOCATION_MZONE);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Built by hand instead of with PlaceQuick because it needs the damage step flag; without that
  // flag the effect could not be activated during the damage step at all.
  Quick(defender, LOCATION_MZONE)
      .Does(action::Recover(100))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Register();
  // The opponent holds the defender's effect back until the predicate reports the damage step, and
  // only then does the sweeper get its chance to answer.
  board.Attack(fodder, defender)
      .By(opponent)
      .RespondWhen([] { return Duel::IsDamageStep(); }, defender)
      .By(me)
      .Respond(sweeper, 1)
      .Choose({sweeper})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(defender.IsLocation(LOCATION_REMOVED));
}

TEST(Infernoid, TheNegatorDestroysEveryOtherMonsterAndAnswersSpellsAndTraps) {
  Board board;
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  Group others = board.Fill(me, LOCATION_GRAVE, 3, kInfernoid);
  Card mine = board.Place(me, LOCATION_MZONE);
  // Face-down, to show that the destruction does not depend on position.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.SpecialSummon(negator).Choose(others).Trigger(negator).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(negator.IsLocation(LOCATION_MZONE));

  // The reverse of the sweeper: a monster's effect passes unanswered. The 100 goes to the
  // opponent, so it does not disturb the check of my life points below.
  board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100)))
      .NeverOffering(negator)
      .Resolve();
  // It answers its own player's Trap too, and may Tribute itself.
  Card trap = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  board.Activate(trap).Respond(negator, 1).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(negator.IsLocation(LOCATION_GRAVE));
}

TEST(Infernoid, TheNegatorCanBeDeclinedAndNeedsAnotherMonster) {
  Board board;
  Card negator = board.Place(me, LOCATION_HAND, kNegator);
  Group others = board.Fill(me, LOCATION_GRAVE, 3, kInfernoid);
  Card mine = board.Place(me, LOCATION_MZONE);
  // Declining the trigger leaves the summon itself intact and destroys nothing.
  board.SpecialSummon(negator).Choose(others).Decline(negator).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

// The Ripper's hand effect answers only damage that it dealt by attacking a monster.
TEST(Infernoid, TheRipperSendsARandomCardOnlyAfterBattlingAMonster) {
  // Only kMonster lets the Ripper trigger. Each other value takes away one condition: the attacked
  // monster, the Ripper as attacker, or a card in the opponent's hand.
  enum Attack { kMonster, kDirect, kAnother, kEmptyHand };
  for (Attack attack : {kMonster, kDirect, kAnother, kEmptyHand}) {
    Board board;
    Card ripper = board.Place(me, LOCATION_MZONE, kRipper);
    // Strong enough to deal 2000 - 500 = 1500 battle damage, so in the kAnother case damage is
    // dealt but not by the Ripper.
    Card other = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    // Handled before the hand is filled. The attack is the same as in the kMonster case, so the
    // empty hand is the only difference.
    if (attack == kEmptyHand) {
      Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
      board.Attack(ripper, defender).NeverOffering(ripper).Resolve();
      continue;
    }
    Group hand = board.Fill(opponent, LOCATION_HAND, 2);
    // Handled before the defender is placed, because the opponent's Monster Zone must be empty for
    // a direct attack.
    if (attack == kDirect) {
      board.Attack(ripper).NeverOffering(ripper).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
      continue;
    }
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    if (attack == kAnother) {
      board.Attack(other, defender).NeverOffering(ripper).Resolve();
      EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
      continue;
    }
    board.Attack(ripper, defender).Trigger(ripper).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
    // The card is random, so the check counts how many of the two were sent instead of naming one.
    // It also requires that the card was sent without being discarded, which matters to effects
    // that look for a discard.
    EXPECT_EQ(hand.FilterCount([](Card c) {
      return c.IsLocation(LOCATION_GRAVE) && !c.IsReason(REASON_DISCARD);
    }),
              1);
  }
}

// Monsters are banished from the Graveyard, or from the Monster Zone instead while the opponent is
// under the rule that banishes from there; a Spell only from the Graveyard.
TEST(Infernoid, TheRipperBanishesFromTheOpponentsGraveyardForATribute) {
  for (bool instead : {false, true}) {
    Board board;
    Card ripper = board.Place(me, LOCATION_MZONE, kRipper);
    Card fodder = board.Place(me, LOCATION_MZONE);
    Card buried = board.Place(opponent, LOCATION_GRAVE);
    Card spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    Card standing = board.Place(opponent, LOCATION_MZONE);
    // A card in my own Graveyard, which must not turn up among the targets offered below.
    board.Place(me, LOCATION_GRAVE);
    if (instead) board.Affect(opponent, kBanishFromFieldInstead);
    // The rule swaps one monster for the other: with it the standing monster is offered and the
    // buried one is not, without it the reverse. The Spell is offered both times.
    Card wanted = instead ? standing : buried;
    // The first choice pays the Tribute and the second picks the target, so their order must stay.
    board.Activate(ripper, 1).Choose({fodder}).Offering({wanted, spell}).Choose({wanted}).Resolve();
    EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
    // The Spell is still in the opponent's Graveyard, so a target remains and the refusal comes
    // from the limit.
    EXPECT_FALSE(board.CanActivate(ripper, 1)) << "once per turn";
  }
}

TEST(Infernoid, TheBouncerBanishesOnlyInTheOpponentsTurn) {
  for (Player turn : {me, opponent}) {
    Board board({.turn_player = turn});
    Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
    // Gives the effect a target in both turns, leaving the turn player as the only difference.
    board.Place(opponent, LOCATION_GRAVE);
    EXPECT_EQ(board.CanActivate(bouncer, 1), turn == opponent);
  }
}

TEST(Infernoid, TheBouncerReturnsAFaceupCardOncePerTurn) {
  Board board;
  Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
  // Controlled by the opponent but owned by me, so that a return to the owner's hand can be told
  // from one to the controller's.
  Card faceup = board.Place(opponent, LOCATION_MZONE, {}, {.owner = me});
  // This monster and the Trap below are face-down and so are absent from the offer, which holds a
  // single card.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, kFacedown);
  board.Activate(bouncer, 0).Offering({faceup}).Choose({faceup}).Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_HAND) && faceup.IsControler(me)) << "to its owner";
  // Supplies a new face-up target; otherwise the refusal could simply mean that nothing was left
  // to return.
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(bouncer, 0));
}

// The sweep declares every Spell and Trap it would destroy as it is activated.
TEST(Infernoid, TheSweepIsDeclared) {
  Board board;
  Card sweeper = board.Place(me, LOCATION_HAND, kSweeper);
  Group others = board.Fill(me, LOCATION_GRAVE, 3, kInfernoid);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, kFacedown);
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP}, kFacedown);
  // The declaration is inspected between the trigger and Resolve, while both cards are still Set
  // on the field.
  board.SpecialSummon(sweeper)
      .Choose(others)
      .Trigger(sweeper)
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_DESTROY, Group::FromCards({spell, mine}), PLAYER_0);
        // Both Set cards count, one from each side: 1 + 1 = 2.
        EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_DESTROY)->count, 2);
      })
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE) && mine.IsLocation(LOCATION_GRAVE));
}

// The banishment from the Graveyard and the return declare their targets.
TEST(Infernoid, TheBanishmentAndTheReturnDeclareTheirTargets) {
  {
    Board board;
    Card ripper = board.Place(me, LOCATION_MZONE, kRipper);
    Card fodder = board.Place(me, LOCATION_MZONE);
    Card buried = board.Place(opponent, LOCATION_GRAVE);
    // Two choices, Tribute then target. Only the second is declared; the fodder is a cost and does
    // not belong to the operation.
    board.Activate(ripper, 1)
        .Choose({fodder})
        .Choose({buried})
        .Inspect([buried] { ExpectDeclared(1, CATEGORY_REMOVE, buried, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(buried.IsLocation(LOCATION_REMOVED));
  }
  {
    Board board;
    Card bouncer = board.Place(me, LOCATION_MZONE, kBouncer);
    Card faceup = board.Place(opponent, LOCATION_MZONE);
    // One choice here against two above, since the return takes a target and asks for no Tribute.
    board.Activate(bouncer, 0)
        .Choose({faceup})
        .Inspect([faceup] { ExpectDeclared(1, CATEGORY_TOHAND, faceup, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(faceup.IsLocation(LOCATION_HAND));
  }
}

}  // namespace
