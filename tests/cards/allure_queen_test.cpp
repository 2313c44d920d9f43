#include "board.h"

namespace {

constexpr Passcode kQueen = 29925614;
const Plain kDarkQueen = {.type = TYPE_MONSTER | TYPE_EFFECT,
                          .setcodes = {SET_ALLURE_QUEEN},
                          .attribute = ATTRIBUTE_DARK,
                          .race = RACE_SPELLCASTER};

TEST(AllureQueen, TheQueenSummonsItselfForALightOrDarkDiscard) {
  Board board;
  Card queen = board.Place(me, LOCATION_HAND, kQueen);
  Card second = board.Place(me, LOCATION_HAND, kQueen);
  board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH});
  Card dark = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(queen).Choose(dark).Resolve();
  EXPECT_TRUE(queen.IsOnField() && dark.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(AllureQueen, TheQueenEquipsAGraveyardMonsterTakesItsNameAndCallsADarkQueen) {
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card taken = board.Place(opponent, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  Card called = board.Place(me, LOCATION_DECK, kDarkQueen);
  board.Activate(queen).Choose(taken).Yes().Resolve();
  EXPECT_EQ(taken.GetEquipTarget(), queen);
  EXPECT_EQ(queen.GetCode(), taken.GetCode());
  EXPECT_TRUE(called.IsOnField());
  EXPECT_FALSE(board.CanActivate(queen));
  board.EndTurn().Resolve();
  EXPECT_EQ(queen.GetCode(), kQueen);
}

TEST(AllureQueen, TheQueenCallsNoOneForAMonsterThatIsNeitherLightNorDark) {
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card taken = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  Card called = board.Place(me, LOCATION_DECK, kDarkQueen);
  board.Activate(queen).Choose(taken).Resolve();
  EXPECT_EQ(taken.GetEquipTarget(), queen);
  EXPECT_TRUE(called.IsLocation(LOCATION_DECK));
}

TEST(AllureQueen, UnderTheGoldenRuleTheQueenEquipsAsAQuickEffectOnly) {
  for (bool golden : {false, true}) {
    Board board({.turn_player = opponent});
    Card queen = board.Place(me, LOCATION_MZONE, kQueen);
    board.Place(me, LOCATION_GRAVE);
    if (golden) board.Affect(me, EFFECT_GOLDEN_ALLURE_QUEEN);
    EXPECT_EQ(board.CanActivate(queen), golden);
  }
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card taken = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  board.Place(me, LOCATION_GRAVE);
  Effect golden = board.Affect(me, EFFECT_GOLDEN_ALLURE_QUEEN);
  board.Activate(queen).Choose(taken).Resolve();
  EXPECT_EQ(taken.GetEquipTarget(), queen);
  golden.Reset();
  EXPECT_FALSE(board.CanActivate(queen));
}

}  // namespace
