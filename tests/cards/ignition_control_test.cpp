/*
 * Exercises effects that take control of monsters, turn them face-down or face-up, or lock the
 * cards in a column, and checks when they may be activated and how long they last. Cards are
 * placed in chosen positions and zones, the effect is activated or an attack declared, and
 * control, position and LP are read afterwards. Zones of the two players face each other in
 * mirrored order, so sequence 0 of one side is opposite sequence 4 of the other.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Lying kSetMonster = {.position = POS_FACEDOWN_DEFENSE};

TEST(IgnitionControl, AMonsterIsBorrowedForATurnWithoutSummonsOrBattle) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 12836042);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_MZONE);
  // Another monster on its own side blocks the effect; once that one is destroyed, the activation
  // is legal.
  EXPECT_FALSE(board.CanActivate(card));
  board.Destroy(opponent, other).Resolve();
  board.Activate(card).Resolve();
  EXPECT_TRUE(theirs.IsControler(me) && card.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanEnterBattlePhase());
  // The destroyed monster now lies in the Graveyard and serves as the candidate for a Special
  // Summon.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, other));
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsControler(opponent));
}

TEST(IgnitionControl, NothingIsBorrowedAfterASpecialSummonOrABattlePhase) {
  for (bool summoned : {true, false}) {
    Board board;
    // It is the only monster on its side in both rows, so the block has to come from the summon or
    // from the Battle Phase already held.
    Card card = board.Place(me, summoned ? LOCATION_HAND : LOCATION_MZONE, 12836042);
    board.Place(opponent, LOCATION_MZONE);
    if (summoned) {
      board.SummonByEffect(card).Resolve();
    } else {
      board.ToBattlePhase().Resolve();
      board.ToMainPhase2().Resolve();
    }
    EXPECT_FALSE(board.CanActivate(card));
  }
}

TEST(IgnitionControl, ASetMonsterIsForcedIntoAttackPosition) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 14344682);
  board.Place(opponent, LOCATION_MZONE);
  Card set = board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  // A second Set monster stays behind as a target, so that the later refusal comes from the turn
  // limit.
  board.Place(opponent, LOCATION_MZONE, {}, kSetMonster);
  board.Activate(card).Choose(set).Resolve();
  EXPECT_EQ(set.GetPosition(), POS_FACEUP_ATTACK);
  EXPECT_FALSE(board.CanActivate(card)) << "a second time in the turn";
}

TEST(IgnitionControl, ItHidesOnceATurnEvenIfFlippedAgain) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 14261867);
  board.Activate(card).Resolve();
  EXPECT_EQ(card.GetPosition(), POS_FACEDOWN_DEFENSE);
  board.ChangePosition(me, card, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(board.CanActivate(card));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(card));
}

// The link holds the card itself: turned face-down and up, or taken, it still hides and stays
// spent for the turn; banished and returned it is a new card that the link leaves face-up, and
// the flag went with the old one.
TEST(IgnitionControl, ItHidesOnlyWhileItStaysTheSameCard) {
  struct Case {
    WhileItWaits befalls;
    bool hides;
  };
  for (auto [befalls, hides] :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    // Names the row in a failure message, since the same checks run for each event.
    SCOPED_TRACE(befalls.what);
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 14261867);
    board.Activate(card).Meanwhile([&] { befalls.befalls(card); }).Resolve();
    // Coming back as a new card, it is left in face-up Attack Position.
    EXPECT_EQ(card.GetPosition(), hides ? POS_FACEDOWN_DEFENSE : POS_FACEUP_ATTACK);
    if (!hides) {
      EXPECT_TRUE(board.CanActivate(card)) << "a new card bears no flag";
    }
  }
}

// Gone and back before its damage calculation trigger resolves, it is out of the battle and a new
// card: it keeps its own ATK.
TEST(IgnitionControl, ItsAttackChangeLeavesACardThatCameBack) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 14261867);
  Card wall = board.Place(opponent, LOCATION_MZONE, {.defense = 2500}, kSetMonster);
  // The trigger is mandatory, and the monster leaves and returns before it resolves.
  board.Attack(card, wall).Forced(card).Meanwhile([&] { BanishAndReturn(card); }).Resolve();
  EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
  // Unchanged LP and a wall still on the field show that no battle was fought out.
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(wall.IsLocation(LOCATION_MZONE));
}

// Against the Set wall the damage is 2500 - 2400 = 100, leaving 7900 LP; against the face-up one
// the printed ATK counts. After the battle the ATK is the printed one again in both cases.
TEST(IgnitionControl, ItHas2400AttackOnlyAgainstASetMonster) {
  for (Position position : {POS_FACEDOWN_DEFENSE, POS_FACEUP_DEFENSE}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 14261867);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.defense = 2500}, {.position = position});
    board.Attack(card, wall).Resolve();
    int attack = position == POS_FACEDOWN_DEFENSE ? 2400 : card.GetTextAttack();
    EXPECT_EQ(Duel::GetLP(me), 8000 - (2500 - attack));
    EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
  }
}

TEST(IgnitionControl, MovingTurnsTheNewColumnFaceDownOnceATurn) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 12612470);
  // Sequences 4 and 3 lie opposite the zones 0 and 1 on the other side, where the card stands
  // first and then moves.
  Card first = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 4});
  Card second = board.Place(opponent, LOCATION_MZONE, {}, {.sequence = 3});
  board.Summon(card).Resolve();
  // Being summoned is not a move, so the monster opposite stays face-up.
  EXPECT_TRUE(first.IsFaceup());
  board.Activate(card).Resolve();
  EXPECT_EQ(second.GetPosition(), POS_FACEDOWN_DEFENSE);
  EXPECT_FALSE(board.CanActivate(card));
  // A second move in the same turn, back to the first column, turns nothing face-down any more.
  board.Do(me, [&](const Call&) { Duel::MoveSequence(card, 0); }).Resolve();
  EXPECT_TRUE(first.IsFaceup() && card.IsFaceup());
}

TEST(IgnitionControl, SetCardsAreLockedOnlyInItsColumn) {
  for (int sequence : {4, 3}) {
    // The opponent is the turn player, so that outside the locked column they may flip the monster
    // and activate the Trap.
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_MZONE, 12612470, {.sequence = 0});
    Card monster = board.Place(opponent, LOCATION_MZONE, {},
                               {.position = POS_FACEDOWN_DEFENSE, .sequence = sequence});
    Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP},
                            {.position = POS_FACEDOWN, .sequence = sequence});
    // Without a registered activation the Trap could not be activated in either column, and the
    // lock would not show.
    Activation(trap).Register();
    EXPECT_EQ(board.CanReposition(monster), sequence != 4);
    EXPECT_EQ(board.CanActivate(trap), sequence != 4);
  }
}

// The activation needs both a card in the opponent's hand to guess and a card on their field to
// take, so each is tried without the other first.
TEST(IgnitionControl, OnlyARightGuessTakesAMonsterForGood) {
  {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 24413299);
    board.Place(opponent, LOCATION_HAND);
    EXPECT_FALSE(board.CanActivate(card)) << "nothing of theirs to take";
  }
  for (Passcode guess : {14344682, 14261867}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 24413299);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(card));
    Card held = board.Place(opponent, LOCATION_HAND, 14344682);
    board.Activate(card).Announce(guess).Resolve();
    // The hand is shown whether the guess is right or wrong.
    EXPECT_TRUE(board.WasShown(held, me));
    EXPECT_FALSE(board.CanActivate(card)) << "a second time in the turn";
    // The check comes after the turn has ended, so control that lasted only for the turn would be
    // gone: guessing 14344682 keeps the monster, 14261867 never takes it.
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.IsControler(me), held.IsCode(guess));
  }
}

TEST(IgnitionControl, TheDestroyedCardIsSetWhereThereIsAZoneForIt) {
  struct Case {
    Location zone;
    int my_spells;
    bool bounced, set;
  };
  // Four Spells leave one zone free and five leave none. A Field Spell does not need one of those
  // five, so it is still set. The last row has all zones free, but the card goes to the hand and
  // cannot be set.
  for (auto [zone, my_spells, bounced, set] : {Case{LOCATION_SZONE, 4, false, true},
                                               {LOCATION_SZONE, 5, false, false},
                                               {LOCATION_FZONE, 5, false, true},
                                               {LOCATION_SZONE, 0, true, false}}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 24413299);
    board.Fill(me, LOCATION_SZONE, my_spells, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    board.Place(opponent, LOCATION_HAND, 14344682);
    Card spell =
        board.Place(opponent, zone,
                    {.type = TYPE_SPELL | (zone == LOCATION_FZONE ? TYPE_FIELD : TYPE_CONTINUOUS)});
    if (bounced) board.Affect(spell, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_HAND);
    // The question comes up only where setting is possible, so Yes is given in those rows alone.
    Play play = board.Activate(card).Announce(14344682);
    (set ? play.Yes() : play).Resolve();
    EXPECT_EQ(spell.IsOnField(), set);
    // Set means face-down on the side of the player who guessed, no longer on its owner's.
    EXPECT_EQ(spell.IsControler(me) && spell.IsFacedown(), set);
  }
}

}  // namespace
