/*
 * Builds small duel positions to check the two effects of kNemeses: effect 0, used from the hand,
 * and effect 1, used from the Monster Zone. The first and last tests ask CanActivate while only
 * unsuitable cards are present, then add one suitable card and resolve, so that card alone
 * accounts for the change.
 */
#include "board.h"

namespace {

constexpr Passcode kNemeses = 19211362;

const Plain kKin = {.setcodes = {SET_NEMESES}};

// It shuffles back only a face-up banished monster of another name, and only once it has arrived.
TEST(Nemeses, ItComesOutByShufflingABanishedMonsterIntoTheDeck) {
  Board board;
  Card nemeses = board.Place(me, LOCATION_HAND, kNemeses);
  Card same = board.Place(me, LOCATION_REMOVED, kNemeses);
  Card facedown = board.Place(me, LOCATION_REMOVED, Plain{}, {.position = POS_FACEDOWN});
  Card theirs = board.Place(opponent, LOCATION_REMOVED, Plain{});
  // Each of the three banished cards fails one condition: same name, face-down, or banished on the
  // opponent's side.
  EXPECT_FALSE(board.CanActivate(nemeses, 0));
  Card monster = board.Place(me, LOCATION_REMOVED, Plain{});
  board.Activate(nemeses, 0)
      .Offering({monster})
      .Choose({monster})
      .Inspect([&] {
        ExpectDeclared(1, CATEGORY_TODECK, monster, PLAYER_0);
        // It declares its own summon from the hand.
        ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, nemeses, PLAYER_0);
        EXPECT_EQ(Duel::GetOperationInfo(1, CATEGORY_SPECIAL_SUMMON)->places(), LOCATION_HAND);
      })
      .Resolve();
  EXPECT_TRUE(nemeses.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(monster.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(same.IsLocation(LOCATION_REMOVED) && facedown.IsLocation(LOCATION_REMOVED) &&
              theirs.IsLocation(LOCATION_REMOVED));

  // A second copy is refused this turn.
  Card second = board.Place(me, LOCATION_HAND, kNemeses);
  // The first target went back to the Deck, so a new one is needed; without it the refusal could
  // come from having no target.
  board.Place(me, LOCATION_REMOVED, Plain{});
  EXPECT_FALSE(board.CanActivate(second, 0));
}

TEST(Nemeses, TheTargetStaysBanishedWhenTheSummonFails) {
  Board board;
  Card nemeses = board.Place(me, LOCATION_HAND, kNemeses);
  Card monster = board.Place(me, LOCATION_REMOVED, Plain{});
  // The summon comes before the shuffle: with nemeses in the Graveyard at resolution, the chosen
  // monster is not returned.
  board.Activate(nemeses, 0)
      .Choose({monster})
      .Meanwhile([&] { Duel::SendtoGrave(nemeses, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
}

TEST(Nemeses, ItSearchesANemesesMonsterOfAnotherName) {
  Board board;
  Card nemeses = board.Place(me, LOCATION_MZONE, kNemeses);
  board.Place(me, LOCATION_DECK, kNemeses);
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_NEMESES}});
  board.Place(me, LOCATION_DECK, Plain{});
  // The Deck holds a copy of the same name, a Spell of the set and a monster outside the set, none
  // of which will do.
  EXPECT_FALSE(board.CanActivate(nemeses, 1));
  Card kin = board.Place(me, LOCATION_DECK, kKin);
  board.Activate(nemeses, 1).Offering({kin}).Choose({kin}).Resolve();
  EXPECT_TRUE(kin.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(kin, opponent));
  board.Place(me, LOCATION_DECK, kKin);
  EXPECT_FALSE(board.CanActivate(nemeses, 1));
}

}  // namespace
