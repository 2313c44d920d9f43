#include "board.h"

namespace {

constexpr Passcode kLink = 1322368, kStriker = 20584712, kSpell = 27642961, kAgent = 41091257;

const Plain kSpyralSpell = {.type = TYPE_SPELL, .setcodes = {SET_SPYRAL}};
const Plain kSpyralMonster = {.setcodes = {SET_SPYRAL}, .level = 4};

// The striker and the Link monster bear the agent's name on the field and in the Graveyard only.
TEST(Spyral, TheNameChangesOnTheFieldAndInTheGraveyard) {
  struct Case {
    Passcode code;
    Location elsewhere;
  };
  for (Case row : {Case{kLink, LOCATION_EXTRA}, Case{kStriker, LOCATION_HAND}}) {
    Board board;
    EXPECT_TRUE(board.Place(me, LOCATION_MZONE, row.code).IsCode(kAgent)) << row.code;
    EXPECT_TRUE(board.Place(me, LOCATION_GRAVE, row.code).IsCode(kAgent)) << row.code;
    EXPECT_FALSE(board.Place(me, row.elsewhere, row.code).IsCode(kAgent)) << row.code;
  }
}

// The declared type decides: a match destroys the target, a mismatch does nothing, and the
// revealed card stays on top of the opponent's Deck either way.
TEST(Spyral, TheStrikerDestroysOnAMatchOfTheDeclaredType) {
  struct Case {
    CardType top;
    int declared;
    bool destroyed;
  };
  for (Case row :
       {Case{TYPE_MONSTER, 0, true}, Case{TYPE_SPELL, 1, true}, Case{TYPE_TRAP, 2, true},
        Case{TYPE_MONSTER, 1, false}, Case{TYPE_SPELL, 2, false}, Case{TYPE_TRAP, 0, false}}) {
    Board board;
    Card striker = board.Place(me, LOCATION_MZONE, kStriker);
    Card target = board.Place(opponent, LOCATION_MZONE);
    board.Place(opponent, LOCATION_DECK);
    Card top = board.Place(opponent, LOCATION_DECK, {.type = row.top});
    ASSERT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), top);
    board.Activate(striker).Option(row.declared).Choose({target}).Resolve();
    EXPECT_EQ(target.IsLocation(LOCATION_GRAVE), row.destroyed) << row.declared;
    EXPECT_TRUE(board.WasShown(top, me));
    EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), top);
  }
}

// Once per turn for each copy, not by name; nothing without an opposing Deck; a target that left
// is not replaced, and nothing is revealed for it.
TEST(Spyral, TheStrikersCountIsPerCopyAndItNeedsTheOpposingDeck) {
  Board board({.deck = 0});
  Card first = board.Place(me, LOCATION_MZONE, kStriker);
  Card second = board.Place(me, LOCATION_MZONE, kStriker);
  Card target = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(first));
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_DECK, kSpyralMonster);
  EXPECT_FALSE(board.CanActivate(link));
  Card top = board.Place(opponent, LOCATION_DECK, {.type = TYPE_MONSTER});
  board.Activate(first)
      .Option(0)
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoHand(target, REASON_EFFECT); })
      .Resolve();
  EXPECT_FALSE(board.WasShown(top, me));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(first));
  board.Activate(second).Option(0).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

// On a match the Link monster adds a Spyral monster from the Deck or Graveyard, or summons it to a
// zone it points to; on a mismatch nothing moves. Once per turn by name.
TEST(Spyral, TheLinkMonsterRecruitsOnAMatch) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 2});
  Card second = board.Place(me, LOCATION_MZONE, kLink, {.sequence = 0});
  Card in_deck = board.Place(me, LOCATION_DECK, kSpyralMonster);
  Card in_grave = board.Place(me, LOCATION_GRAVE, kSpyralMonster);
  board.Place(me, LOCATION_DECK, {.level = 4});
  board.Place(me, LOCATION_DECK, kSpyralSpell);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_SPELL});
  board.Activate(link)
      .Option(1)
      .Offering({in_deck, in_grave})
      .Choose({in_grave})
      .Option(aux::Stringid(kLink, 1))
      .InZone(3)
      .Resolve();
  EXPECT_TRUE(in_grave.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(in_grave.GetSequence(), 3);
  EXPECT_FALSE(board.CanActivate(second));

  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
  board.Activate(link).Option(0).Resolve();
  EXPECT_TRUE(in_deck.IsLocation(LOCATION_DECK));
}

// In an Extra Monster Zone the Link monster points to none of its player's zones: the monster can
// only be added to the hand, and it is shown.
TEST(Spyral, TheLinkMonsterPointingNowhereOnlyAdds) {
  Board board;
  Card link = board.Place(me, LOCATION_EMZONE, kLink);
  Card wanted = board.Place(me, LOCATION_DECK, kSpyralMonster);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_MONSTER});
  board.Activate(link).Option(0).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(wanted, opponent));
}

// It is the opponent's Deck that must hold a card, not its player's: with an empty Deck of its own
// it still takes from the Graveyard.
TEST(Spyral, TheLinkMonsterRevealsWithAnEmptyDeckOfItsOwn) {
  Board board({.deck = 0});
  Card link = board.Place(me, LOCATION_EMZONE, kLink);
  Card wanted = board.Place(me, LOCATION_GRAVE, kSpyralMonster);
  board.Place(opponent, LOCATION_DECK, {.type = TYPE_MONSTER});
  board.Activate(link).Option(0).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

TEST(Spyral, TheLinkMonsterNeedsTwoSpyralMonsters) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLink);
  board.Place(me, LOCATION_MZONE, kSpyralMonster);
  board.Place(me, LOCATION_MZONE, {.level = 4});
  EXPECT_FALSE(board.CanSpecialSummon(link));
  board.Place(me, LOCATION_MZONE, kSpyralMonster);
  EXPECT_TRUE(board.CanSpecialSummon(link));
}

// Activated in its player's turn, that End Phase counts first: it is destroyed in the End Phase of
// the second own turn after; activated in the opponent's turn, in that of the third own turn after.
TEST(Spyral, TheLastingCardLastsThreeOwnEndPhases) {
  struct Case {
    Player turn_player;
    int own_turns_survived;
  };
  for (Case row : {Case{me, 2}, Case{opponent, 3}}) {
    Board board({.turn_player = row.turn_player});
    Card spell = board.Place(me, LOCATION_SZONE, kSpell);
    board.Activate(spell).Resolve();
    int own_ends = 0;
    while (spell.IsLocation(LOCATION_SZONE)) {
      if (Duel::IsTurnPlayer(me)) ++own_ends;
      board.EndTurn().Resolve();
      ASSERT_LT(own_ends, 5);
    }
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(own_ends, row.own_turns_survived + (row.turn_player == me ? 1 : 0));
  }
}

// Only the End Phases of its player's turns that are played count: with the second own turn
// skipped whole, it goes in the End Phase of the fourth.
TEST(Spyral, TheLastingCardCountsOnlyEndPhasesThatArePlayed) {
  Board board;
  Card spell = board.Place(me, LOCATION_SZONE, kSpell);
  board.Activate(spell).Resolve();
  board.EndTurn().Resolve();  // the first
  board.Affect(me, EFFECT_SKIP_TURN).SetReset(RESET_PHASE | PHASE_END | RESET_SELF_TURN);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetTurnCount(), 6);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();  // the second
  board.EndTurn().Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE));
  EXPECT_EQ(spell.GetTurnCounter(), 2);
  board.EndTurn().Resolve();  // the third
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

// A Spyral monster of its player's that destroys by battle or by its effect draws 1 card; the
// opponent's battle does not, nor a monster of another family.
TEST(Spyral, TheLastingCardDrawsWhenASpyralMonsterDestroys) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card attacker = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SPYRAL}, .attack = 2000});
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    Card drawn = board.Place(me, LOCATION_DECK);
    board.Attack(attacker, defender).Trigger(spell).Resolve();
    EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
    board.Place(me, LOCATION_DECK);
    board.Attack(attacker, defender).NeverOffering(spell).Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card defender = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SPYRAL}, .attack = 1000});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Place(me, LOCATION_DECK);
    board.Attack(attacker, defender).NeverOffering(spell).Resolve();
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_SZONE, kSpell, {.position = POS_FACEUP});
    Card striker = board.Place(me, LOCATION_MZONE, kStriker);
    Card target = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                              {.position = POS_FACEUP});
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_TRAP});
    Card drawn = board.Place(me, LOCATION_DECK);
    board.Activate(striker).Option(2).Choose({target}).Trigger(spell).Resolve();
    EXPECT_TRUE(target.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(drawn.IsLocation(LOCATION_HAND));
  }
}

// From the Graveyard it banishes itself to summon a Spyral card from the hand, as often as it can.
TEST(Spyral, TheLastingCardSummonsFromTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kSpell);
  board.Place(me, LOCATION_HAND, {.level = 4});
  EXPECT_FALSE(board.CanActivate(spell));
  Card spyral = board.Place(me, LOCATION_HAND, kSpyralMonster);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(spyral.IsLocation(LOCATION_MZONE));
}

}  // namespace
