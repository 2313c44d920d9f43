/*
 * The tests check Spells and Traps that send cards back to the hand, Deck or Extra Deck, or that
 * make the players exchange monsters. A test places the card and its possible targets, activates
 * it with scripted choices, and uses Meanwhile to move cards between activation and resolution.
 * The results are read from where the cards end up, since that depends on their kind: a Fusion
 * Monster goes to the Extra Deck where others reach the hand or Deck. Several tests end by
 * offering a second copy, which is refused in the same turn.
 */
#include "board.h"

namespace {

TEST(ReturningSpells, OneOfTheTwoExtraDeckMonstersIsEnoughAtResolution) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 22373487);
  board.Place(opponent, LOCATION_MZONE);
  Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  // One Fusion Monster is not enough to activate, and the ordinary monster beside it does not
  // count as the second.
  EXPECT_FALSE(board.CanActivate(trap));
  Card synchro = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Activate(trap)
      .By(me)
      .Choose({fusion, synchro})
      .Meanwhile([&] { Duel::SendtoGrave(synchro, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(synchro.IsLocation(LOCATION_GRAVE));
  // With the Xyz Monster still there, this makes two Extra Deck monsters again, so it is the
  // earlier use that stops the second copy.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, 22373487))) << "a second copy";
}

TEST(ReturningSpells, TheCostNamesTheKindsAndOpposingMonstersCannotAnswer) {
  for (Player answering : BOTH_PLAYERS) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 2263869);
    Card fusion = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_FUSION});
    Card pendulum = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_PENDULUM});
    Card xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
    board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO});
    // The Synchro Monster in my Extra Deck matches no monster the opponent controls, so it cannot
    // pay the cost.
    EXPECT_FALSE(board.CanActivate(spell));
    Card paid = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION | TYPE_PENDULUM});
    // In one round a monster of mine answers, in the other a Trap of the opponent. Both may do so,
    // which shows that only the opponent's monsters are shut out.
    Card answer = answering == me ? board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT})
                                  : board.Place(opponent, LOCATION_SZONE,
                                                {.type = TYPE_TRAP | TYPE_CONTINUOUS});
    for (Card card : {xyz, answer}) {
      // The Xyz Monster and the answering card get the same effect, so an effect that cannot be
      // used is not the reason why the first is never offered. The condition ties it to the
      // activation of the Spell, which keeps the answers from responding to each other.
      Quick(card, LOCATION_ONFIELD, EVENT_CHAINING)
          .SetCondition([spell](const Call& call) { return call.re.GetHandler() == spell; })
          .Does(action::Recover(100))
          .Register();
    }
    board.Activate(spell)
        .Choose(paid)
        .Offering({fusion, pendulum})
        .Choose(pendulum)
        .NeverOffering(xyz)
        .Respond(answer)
        .Resolve();
    EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(pendulum.IsLocation(LOCATION_DECK));
  }
}

TEST(ReturningSpells, EachPlayerPutsBackAsManyCardsAsReachedTheirHand) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 2729965);
  // Nothing but the Spell itself is in play yet, so there is no card to return.
  EXPECT_FALSE(board.CanActivate(spell));
  Card my_spare = board.Place(me, LOCATION_HAND);
  Card their_spare = board.Place(opponent, LOCATION_HAND);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // One card of each player reaches the hand, so each puts one back. They choose the spare, which
  // shows that it need not be the returned card.
  board.Activate(spell)
      .Offering({mine, theirs})
      .Choose({mine, theirs})
      .Choose(my_spare)
      .By(opponent)
      .Choose(their_spare)
      .Resolve();
  for (const char* shuffle : {"P1 shuffles the hand", "P2 shuffles the hand"}) {
    // The hand is shuffled just once for each player.
    EXPECT_EQ(std::ranges::count(board.Log(), shuffle), 1) << shuffle;
  }
  EXPECT_TRUE(mine.IsLocation(LOCATION_HAND) && theirs.IsLocation(LOCATION_HAND));
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, 2729965))) << "a second copy";
  // Sequence 0 is the bottom of the deck.
  EXPECT_EQ(Duel::GetFieldCard(me, LOCATION_DECK, 0), my_spare);
  EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_DECK, 0), their_spare);
}

TEST(ReturningSpells, TheSpellMayReturnItselfOnceItHasLeftAndComeBack) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 2729965);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Leaving the field and being Set again makes the Spell a new card there, so its own resolution
  // offers it like any other.
  board.Activate(spell)
      .Meanwhile([&] {
        Duel::SendtoHand(spell, REASON_EFFECT);
        Duel::SSet(me, spell);
      })
      .Offering({spell, theirs})
      .Choose(theirs)
      .Resolve();
  EXPECT_TRUE(spell.IsOnField());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));  // and the opponent's only card goes after it
}

TEST(ReturningSpells, TwoCardsOnTheBottomAreArranged) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 2729965);
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  // The opponent's hand holds just these two cards, so both go back and only the order is open.
  // The card named first ends up above the other, at sequence 1.
  board.Activate(spell).Choose(theirs).By(opponent).First(theirs[1]).Resolve();
  EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_DECK, 0), theirs[0]);
  EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_DECK, 1), theirs[1]);
}

TEST(ReturningSpells, ACardThatMissesTheHandCostsNothing) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 2729965);
  Card spare = board.Place(me, LOCATION_HAND);
  Card fusion = board.Place(me, LOCATION_MZONE, {.type = TYPE_FUSION});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Choose({fusion, theirs}).Resolve();
  EXPECT_TRUE(spare.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_DECK));
}

TEST(ReturningSpells, TheReturnNeedsBothWindMonsters) {
  for (bool one_left : {false, true}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 27980138);
    Group winds = board.Fill(me, LOCATION_GRAVE, 2, {.attribute = ATTRIBUTE_WIND});
    board.Place(me, LOCATION_GRAVE);
    EXPECT_FALSE(board.CanActivate(spell));
    Card monster = board.Place(opponent, LOCATION_MZONE);
    board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_WIND});
    board.Activate(spell)
        .By(me)
        .Choose(winds)
        .Meanwhile([&] { Duel::SendtoHand(one_left ? winds[0] : Card(), REASON_EFFECT); })
        .Resolve();
    // With one target gone, the effect does nothing at all: the other WIND monster stays in the
    // Graveyard and the opponent's monster on the field.
    EXPECT_EQ(winds[1].IsLocation(LOCATION_DECK), !one_left);
    EXPECT_EQ(monster.IsLocation(LOCATION_HAND), !one_left);
  }
}

TEST(ReturningSpells, ThePlayersTradeMonstersAndATrapIsReadyAtOnce) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 25209168);
  Group mine = board.Fill(me, LOCATION_MZONE, 2, {.race = RACE_FAIRY});
  // Two Fairy monsters are too few, and the third one makes the activation possible.
  EXPECT_FALSE(board.CanActivate(trap));
  mine.AddCard(board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY}));
  Group theirs = board.Fill(opponent, LOCATION_MZONE, 2);
  board.Place(me, LOCATION_GRAVE, {.code = CARD_EXCHANGE_SPIRIT, .type = TYPE_TRAP});
  Card next = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  // The Trap needs an effect of its own, or the last check could not tell whether it may be
  // activated in the turn it was Set.
  Activation(next).Does(action::Recover(100)).Register();
  board.Activate(trap).Yes().Choose(theirs).By(opponent).Yes().Choose(mine).By(me).Yes().Resolve();
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_MZONE).Equal(theirs));
  EXPECT_TRUE(Duel::GetFieldGroup(opponent, LOCATION_MZONE).Equal(mine));
  EXPECT_TRUE(board.CanActivate(next));
}

TEST(ReturningSpells, NoTrapIsSetWithoutASummon) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 25209168);
  Group mine = board.Fill(me, LOCATION_MZONE, 3, {.race = RACE_FAIRY});
  board.Place(opponent, LOCATION_GRAVE);  // out of reach: nothing is sent to this Graveyard
  board.Place(me, LOCATION_GRAVE, {.code = CARD_EXCHANGE_SPIRIT, .type = TYPE_TRAP});
  Card next = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  // Only the opponent is asked, since no monster of theirs was sent to the Graveyard for me to
  // take. After the refusal nobody has summoned, and the Trap stays in the deck.
  board.Activate(trap).By(opponent).No().Resolve();
  EXPECT_TRUE(mine[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(next.IsLocation(LOCATION_DECK));
  // Three new Fairy monsters meet the condition again, so the second copy is refused only because
  // of the first.
  board.Fill(me, LOCATION_MZONE, 3, {.race = RACE_FAIRY});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, 25209168))) << "a second copy";
}

}  // namespace
