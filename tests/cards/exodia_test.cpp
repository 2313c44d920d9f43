/*
 * Checks three cards whose effects depend on where the five pieces in kPieces lie and on how they
 * got there. PlacePieces lays the pieces out in array order, so a test can later move or send one
 * of them by index. Tests about growth or counting keep one board through several turns, passing
 * two turns to come back to the same player. Effects that need a particular source are run through
 * Do, which is given the player and, where it matters, the card type.
 */
#include "board.h"

namespace {

constexpr Passcode kKeeper = 12600382, kGatherer = 13893596, kTrap = 23617756;
constexpr Passcode kPieces[] = {8124921, 44519536, 70903634, 7902349, 33396948};
const Plain kExodia = {.setcodes = {SET_EXODIA}, .level = 10};

// The pieces always go to my side. The count may be at most 5, the length of kPieces, and a
// smaller count takes the first ones.
Group PlacePieces(Board& board, Location where, int count = 5) {
  Group pieces;
  for (int i = 0; i < count; ++i) pieces = pieces + board.Place(me, where, kPieces[i]);
  return pieces;
}

TEST(Exodia, TheKeeperStaysOnlyWithAllFivePiecesInTheGraveyard) {
  Board board;
  Group pieces = PlacePieces(board, LOCATION_GRAVE);
  Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
  board.Settle().Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_MZONE));
  // Five pieces keep the keeper in place. Taking the last one away leaves four, and that alone
  // must send it to the Graveyard.
  board.Banish(me, pieces[4]).Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_GRAVE));
}

TEST(Exodia, TheKeeperFallsOnlyToMonsterEffectsAndGrowsInItsOwnStandbyPhases) {
  Board board;
  PlacePieces(board, LOCATION_GRAVE);
  Card keeper = board.Place(me, LOCATION_MZONE, kKeeper);
  board.Destroy(opponent, keeper).Resolve();  // a Spell's effect
  // The same destruction as in the last step of this test, but from a Trap. The check after it
  // covers both this and the Spell before it.
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(keeper, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();  // the opponent's Standby Phase
  EXPECT_EQ(keeper.GetAttack(), 0);
  // The gain is 500 in each Standby Phase of the keeper's controller: 0 after the opponent's, 500
  // after mine, and 1000 once two more turns have passed.
  board.EndTurn().Resolve();
  EXPECT_EQ(keeper.GetAttack(), 500);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_EQ(keeper.GetAttack(), 1000);
  board
      .Do(
          opponent, [&](const Call&) { Duel::Destroy(keeper, REASON_EFFECT); }, TYPE_MONSTER)
      .Resolve();
  EXPECT_TRUE(keeper.IsLocation(LOCATION_GRAVE));
}

TEST(Exodia, TheKeeperCannotBeSpecialSummoned) {
  Board board;
  // With all five pieces in the Graveyard, the refusal cannot be blamed on the condition that lets
  // the keeper stay.
  PlacePieces(board, LOCATION_GRAVE);
  Card keeper = board.Place(me, LOCATION_HAND, kKeeper);
  EXPECT_FALSE(keeper.IsCanBeSpecialSummoned(board.Affect(me, EFFECT_NONE), me));
}

TEST(Exodia, TheGathererSummonsItselfByShufflingEveryGraveyardMonster) {
  Board board;
  Card gatherer = board.Place(me, LOCATION_HAND, kGatherer);
  EXPECT_FALSE(board.CanSpecialSummon(gatherer));  // no monster in the Graveyard
  Group monsters = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_MONSTER | TYPE_NORMAL});
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_MONSTER | TYPE_NORMAL});
  board.SpecialSummon(gatherer).Resolve();
  EXPECT_TRUE(gatherer.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(monsters[0].IsLocation(LOCATION_DECK) && monsters[1].IsLocation(LOCATION_DECK));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  // Both of my Normal Monsters went back to the Deck to pay for the summon. The opponent's is
  // still in its Graveyard and must not add anything.
  EXPECT_EQ(gatherer.GetAttack(), 0);
}

TEST(Exodia, TheGathererGainsForItsOwnGraveyardsNormalMonsters) {
  Board board;
  Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
  board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_MONSTER | TYPE_NORMAL});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_MONSTER | TYPE_EFFECT});
  board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_MONSTER | TYPE_NORMAL});
  // Two Normal Monsters of mine at 1000 each. The Effect Monster and the opponent's Normal Monster
  // count for nothing.
  EXPECT_EQ(gatherer.GetAttack(), 2000);
  board.Destroy(opponent, gatherer).Resolve();
  EXPECT_TRUE(gatherer.IsLocation(LOCATION_REMOVED));
}

// The fifth different piece that it sends itself wins; pieces that came another way do not count.
TEST(Exodia, TheGathererWinsWithFiveDifferentPiecesItSent) {
  Board board;
  Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
  Group pieces = PlacePieces(board, LOCATION_HAND);
  Duel::SetLP(opponent, 100000);  // the attacks themselves decide nothing
  for (int i = 0; i < 5; ++i) {
    if (i > 0) {
      // Two turns pass so that it is my turn again and the gatherer can attack once more; each
      // attack sends one piece.
      board.EndTurn().Resolve();
      board.EndTurn().Resolve();
    }
    board.Attack(gatherer).Choose({pieces[i]}).Resolve();
    EXPECT_TRUE(pieces[i].IsLocation(LOCATION_GRAVE));
    // No win may be declared after one to four pieces, so an early count is caught in the pass
    // where it happens.
    if (i < 4) {
      EXPECT_FALSE(board.Winner().has_value());
    }
  }
  EXPECT_EQ(board.Winner(), std::optional(me));
}

// Destroyed, banished in its stead and summoned again, it is a new card: the four pieces that it
// sent before no longer count with the fifth.
TEST(Exodia, TheGathererThatLeftAndCameBackStartsANewCount) {
  Board board;
  Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
  Group pieces = PlacePieces(board, LOCATION_HAND);
  Duel::SetLP(opponent, 100000);
  for (int i = 0; i < 5; ++i) {
    if (i > 0) {
      board.EndTurn().Resolve();
      board.EndTurn().Resolve();
    }
    // Four pieces have been sent by now. The gatherer is destroyed, which banishes it, and is
    // brought back before it sends the fifth.
    if (i == 4) {
      board.Destroy(opponent, gatherer).Resolve();
      // An assertion, because the summon that follows makes sense only if the gatherer was
      // banished.
      ASSERT_TRUE(gatherer.IsLocation(LOCATION_REMOVED));
      board
          .Do(me,
              [&](const Call&) {
                Duel::SpecialSummon(gatherer, me,
                                    {.ignore_conditions = true, .ignore_revive_limit = true});
              })
          .Resolve();
      ASSERT_TRUE(gatherer.IsLocation(LOCATION_MZONE));
    }
    board.Attack(gatherer).Choose({pieces[i]}).Resolve();
    ASSERT_TRUE(pieces[i].IsLocation(LOCATION_GRAVE));
  }
  // All five pieces lie in the Graveyard, but the gatherer that came back has sent only one of
  // them.
  EXPECT_FALSE(board.Winner().has_value());
}

TEST(Exodia, TheGathererDoesNotCountPiecesThatCameAnotherWay) {
  Board board;
  Card gatherer = board.Place(me, LOCATION_MZONE, kGatherer);
  // Four pieces are laid straight into the Graveyard. After the attack all five are there, yet the
  // gatherer has sent just one, so nobody wins.
  PlacePieces(board, LOCATION_GRAVE, 4);
  // This piece lies in the Deck, while the tests above send theirs from the hand; the gatherer can
  // use both.
  Card last = board.Place(me, LOCATION_DECK, kPieces[4]);
  board.Attack(gatherer).Choose({last}).Resolve();
  EXPECT_FALSE(board.Winner().has_value());
}

TEST(Exodia, TheTrapClearsTheOpponentsFieldBesideALevel10Exodia) {
  // Each refused row breaks one condition: the first has Level 9, the second lacks the setcode.
  // The leading std::pair fixes the element type, to which the bare braces then convert.
  for (auto [plain, offered] : {std::pair(kExodia, true),
                                {Plain{.setcodes = {SET_EXODIA}, .level = 9}, false},
                                {Plain{.level = 10}, false}}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTrap);
    board.Place(me, LOCATION_MZONE, plain);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    // A face-down Spell shows that the trap clears Set cards too, and not just monsters.
    Card set =
        board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, {.position = POS_FACEDOWN});
    ASSERT_EQ(board.CanActivate(trap), offered);
    if (!offered) continue;
    board.Activate(trap).Resolve();
    EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && set.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Exodia, TheTrapFromTheGraveyardSearchesAPieceOrShufflesUpToFive) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Card piece = board.Place(me, LOCATION_DECK, kPieces[0]);
  EXPECT_TRUE(board.CanActivate(trap));
  // With no piece banished or in the Graveyard, only the search is possible, so no Option is
  // scripted. The single piece in the Deck needs no choice either.
  board.Activate(trap).Resolve();
  EXPECT_TRUE(piece.IsLocation(LOCATION_HAND) && board.WasShown(piece, opponent));
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  Board other;
  Card second = other.Place(me, LOCATION_GRAVE, kTrap);
  Group five =
      PlacePieces(other, LOCATION_REMOVED, 4) + other.Place(me, LOCATION_GRAVE, kPieces[4]);
  // A sixth piece that could be shuffled as well. It stays in the Graveyard because five is the
  // limit.
  Card sixth = other.Place(me, LOCATION_GRAVE, kPieces[0]);
  other.Place(me, LOCATION_REMOVED, kPieces[1], {.position = POS_FACEDOWN});
  // Option(1) picks the shuffle, the second of the two effects. The five chosen cards come from
  // both places, four banished and one in the Graveyard.
  other.Activate(second).Option(1).Choose(five).Resolve();
  for (Card piece : five) EXPECT_TRUE(piece.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(sixth.IsLocation(LOCATION_GRAVE));
}

}  // namespace
