#include "board.h"

namespace {

constexpr Passcode kDraw = 29863101;
const Plain kAssault = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_ASSAULT_MODE}};

TEST(AssaultMode, TheDrawShufflesAnAssaultModeCardBackForTwoCards) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  board.Place(me, LOCATION_HAND);
  EXPECT_FALSE(board.CanActivate(spell));
  Card assault = board.Place(me, LOCATION_HAND, kAssault);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(board.WasShown(assault, opponent));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), 5 + 1 - 2);
}

TEST(AssaultMode, TheDrawNeedsTwoCardsToDraw) {
  Board board({.deck = 1});
  Card spell = board.Place(me, LOCATION_HAND, kDraw);
  board.Place(me, LOCATION_HAND, kAssault);
  EXPECT_FALSE(board.CanActivate(spell));
}

}  // namespace
