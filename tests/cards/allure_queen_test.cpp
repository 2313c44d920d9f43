/*
 * Each test builds a Board, places cards in hand, field, Deck or Graveyard, and scripts a play as
 * a chain of calls that Resolve ends. The checks then read where the cards lie, their names and
 * whether an effect can still be activated. The first four tests cover the Queen, the others the
 * Five. In most of these the Five is brought out through PlaceThree, because its equip depends on
 * how it was summoned.
 */
#include "board.h"

namespace {

constexpr Passcode kQueen = 29925614, kFive = 23756165, kThree = 87257460, kSeven = 50140163;
const Plain kDarkQueen = {.type = TYPE_MONSTER | TYPE_EFFECT,
                          .setcodes = {SET_ALLURE_QUEEN},
                          .attribute = ATTRIBUTE_DARK,
                          .race = RACE_SPELLCASTER};

TEST(AllureQueen, TheQueenSummonsItselfForALightOrDarkDiscard) {
  for (Attribute attribute : {ATTRIBUTE_LIGHT, ATTRIBUTE_DARK}) {
    SCOPED_TRACE(attribute);
    Board board;
    Card queen = board.Place(me, LOCATION_HAND, kQueen);
    Card second = board.Place(me, LOCATION_HAND, kQueen);
    board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_EARTH});
    Card discarded = board.Place(me, LOCATION_HAND, {.attribute = attribute});
    // A third monster of the other attribute remains after the discard: in the LIGHT pass it is
    // DARK. The second Queen's refusal therefore does not come from an empty choice of discards.
    board.Place(me, LOCATION_HAND,
                {.attribute = attribute == ATTRIBUTE_LIGHT ? ATTRIBUTE_DARK : ATTRIBUTE_LIGHT});
    board.Activate(queen).Choose(discarded).Resolve();
    EXPECT_TRUE(queen.IsOnField() && discarded.IsLocation(LOCATION_GRAVE));
    EXPECT_FALSE(board.CanActivate(second));
  }
}

TEST(AllureQueen, TheQueenEquipsAGraveyardMonsterTakesItsNameAndCallsADarkQueen) {
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card taken = board.Place(opponent, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  Card called = board.Place(me, LOCATION_GRAVE, kDarkQueen);
  board.Activate(queen)
      .Choose(taken)
      .Inspect([] {
        // While link 1 waits, the summon is declared only as possible, because it depends on the
        // attribute of the monster taken and on the player's Yes.
        ExpectPossiblyDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me,
                                   LOCATION_DECK | LOCATION_GRAVE);
      })
      .Yes()
      .Choose(called)
      .Resolve();
  EXPECT_EQ(taken.GetEquipTarget(), queen);
  EXPECT_EQ(queen.GetCode(), taken.GetCode());
  EXPECT_TRUE(called.IsOnField());
  EXPECT_FALSE(board.CanActivate(queen));
  board.EndTurn().Resolve();
  // The borrowed name lasts until the turn ends, then the Queen's own passcode is back.
  EXPECT_EQ(queen.GetCode(), kQueen);
}

TEST(AllureQueen, TheQueenCallsNoOneForAMonsterThatIsNeitherLightNorDark) {
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card taken = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  Card called = board.Place(me, LOCATION_DECK, kDarkQueen);
  // A summonable monster waits in the Deck, yet the script has no Yes or second choice, since a
  // FIRE monster brings no offer.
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
    // On the opponent's turn, with a monster to take in both passes, only the golden effect makes
    // the difference.
    EXPECT_EQ(board.CanActivate(queen), golden);
  }
  Board board;
  Card queen = board.Place(me, LOCATION_MZONE, kQueen);
  Card taken = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_FIRE});
  // This monster is still in the Graveyard after the first equip, so the last refusal is not for
  // want of a target.
  board.Place(me, LOCATION_GRAVE);
  Effect golden = board.Affect(me, EFFECT_GOLDEN_ALLURE_QUEEN);
  board.Activate(queen).Choose(taken).Resolve();
  EXPECT_EQ(taken.GetEquipTarget(), queen);
  golden.Reset();
  EXPECT_FALSE(board.CanActivate(queen));
}

// The stage below, with an effect that summons the stage 5 from the hand.
Card PlaceThree(Board& board, Card five) {
  Card three = board.Place(me, LOCATION_MZONE, kThree);
  // The lambda copies the card because the effect runs after this function has returned, when its
  // parameter is gone.
  Ignition(three, LOCATION_MZONE)
      .SetOperation([five](const Call& call) { Duel::SpecialSummon(five, call.tp); })
      .Register();
  return three;
}

TEST(AllureQueen, OnlyTheStageBelowGivesTheFiveItsEquip) {
  {
    Board board;
    Card five = board.Place(me, LOCATION_HAND, kFive);
    // A Level 5 monster is there to take, so the refusal comes from how the Five was summoned.
    board.Place(opponent, LOCATION_MZONE, {.level = 5});
    board.SummonByEffect(five).Resolve();
    EXPECT_FALSE(board.CanActivate(five));
  }
  Board board;
  Card five = board.Place(me, LOCATION_HAND, kFive);
  Card small = board.Place(opponent, LOCATION_MZONE, {.level = 5});
  board.Place(opponent, LOCATION_MZONE, {.level = 6});
  board.Activate(PlaceThree(board, five)).Resolve();
  // The flag under the Five's own passcode records the summon by the Three. Without it the steps
  // below mean nothing, so the test stops here.
  ASSERT_TRUE(five.HasFlagEffect(kFive));
  board.Activate(five).Choose(small).Resolve();
  EXPECT_EQ(small.GetEquipTarget(), five);
  EXPECT_FALSE(board.CanActivate(five));
  board.EndTurn().Resolve();
  board.Place(opponent, LOCATION_MZONE, {.level = 3});
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(five));
}

TEST(AllureQueen, TheFivesEquipTakesItsPlaceInBattleAndLeadsToTheSeven) {
  Board board({.turn_player = opponent});
  Card five = board.Place(me, LOCATION_HAND, kFive);
  Card small = board.Place(opponent, LOCATION_MZONE, {.level = 4});
  Card seven = board.Place(me, LOCATION_DECK, kSeven);
  board.EndTurn().Resolve();
  board.Activate(PlaceThree(board, five)).Resolve();
  board.Activate(five).Choose(small).Resolve();
  board.EndTurn().Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, five).Resolve();
  EXPECT_TRUE(five.IsOnField() && small.IsLocation(LOCATION_GRAVE));
  // The opponent's Standby Phase has already passed by now, and it did not bring the Seven.
  EXPECT_FALSE(seven.IsOnField());
}

TEST(AllureQueen, InYourStandbyPhaseTheFiveGivesWayToTheSeven) {
  Board board({.turn_player = opponent});
  Card five = board.Place(me, LOCATION_HAND, kFive);
  Card small = board.Place(opponent, LOCATION_MZONE, {.level = 4});
  Card seven = board.Place(me, LOCATION_DECK, kSeven);
  board.EndTurn().Resolve();
  board.Activate(PlaceThree(board, five)).Resolve();
  board.Activate(five).Choose(small).Resolve();
  board.EndTurn().Resolve();
  board.Fill(opponent, LOCATION_MZONE, 5);
  // The Three, the Five and these three fill all five of my monster zones. The Seven finds room
  // only because the Five leaves first.
  board.Fill(me, LOCATION_MZONE, 3);
  board.EndTurn().Trigger(five).Resolve();
  EXPECT_TRUE(five.IsLocation(LOCATION_GRAVE) && seven.IsOnField());
}

TEST(AllureQueen, TheFiveEquipsNothingOnceItIsFaceDown) {
  Board board;
  Card five = board.Place(me, LOCATION_HAND, kFive);
  Card small = board.Place(opponent, LOCATION_MZONE, {.level = 5});
  board.Activate(PlaceThree(board, five)).Resolve();
  // The Five turns face-down while its link waits, so at resolution the monster must stay with the
  // opponent.
  board.Activate(five)
      .Meanwhile([&] { Duel::ChangePosition(five, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(small.IsLocation(LOCATION_MZONE) && small.IsControler(opponent));
}

}  // namespace
