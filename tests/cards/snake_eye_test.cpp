#include "board.h"

namespace {

constexpr Passcode kSnakeEye = 12058741;

const Plain kKin = {.setcodes = {SET_SNAKE_EYE}, .attribute = ATTRIBUTE_FIRE};

// It comes out of the hand beside a face-up FIRE monster, once per turn by name.
TEST(SnakeEye, ItJoinsAFaceUpFireMonster) {
  struct Row {
    Attribute attribute;
    Position position;
    bool offered;
  };
  for (auto [attribute, position, offered] : {Row{ATTRIBUTE_FIRE, POS_FACEUP_ATTACK, true},
                                              {ATTRIBUTE_WATER, POS_FACEUP_ATTACK, false},
                                              {ATTRIBUTE_FIRE, POS_FACEDOWN_DEFENSE, false}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, {.attribute = attribute}, {.position = position});
    EXPECT_EQ(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kSnakeEye)), offered)
        << attribute;
  }
  Board board;
  board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kSnakeEye)));
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card first = board.Place(me, LOCATION_HAND, kSnakeEye);
  Card second = board.Place(me, LOCATION_HAND, kSnakeEye);
  board.SpecialSummon(first).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanSpecialSummon(second));

  Board full;
  full.Fill(me, LOCATION_MZONE, 5, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_FALSE(full.CanSpecialSummon(full.Place(me, LOCATION_HAND, kSnakeEye)));
}

// In the opponent's turn it goes with another face-up card, a Spell say, for a Snake-Eye card of
// another name from the hand or Deck.
TEST(SnakeEye, ItTradesItselfAndAnotherCardForAKinsman) {
  Board board({.turn_player = opponent});
  Card snake = board.Place(me, LOCATION_MZONE, kSnakeEye);
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
              {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_DECK, kSnakeEye);
  Card kin = board.Place(me, LOCATION_DECK, kKin);
  Card in_hand = board.Place(me, LOCATION_HAND, kKin);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Do(opponent, [](const Call&) {})
      .Respond(snake)
      .Offering({spell})
      .Choose({spell})
      .Offering({kin, in_hand})
      .Choose({kin})
      .Resolve();
  EXPECT_TRUE(snake.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kin.IsLocation(LOCATION_MZONE) && kin.IsControler(me));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kSnakeEye)));

  Board mine;
  Card own_turn = mine.Place(me, LOCATION_MZONE, kSnakeEye);
  mine.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  mine.Place(me, LOCATION_DECK, kKin);
  EXPECT_FALSE(mine.CanActivate(own_turn));
}

// With all five Main Monster Zones full, this card's own leaving frees one for the kinsman.
TEST(SnakeEye, ItsCostFreesTheKinsmansZone) {
  Board board({.turn_player = opponent});
  Card snake = board.Place(me, LOCATION_MZONE, kSnakeEye);
  Group others = board.Fill(me, LOCATION_MZONE, 4);
  Card kin = board.Place(me, LOCATION_DECK, kKin);
  board.Do(opponent, [](const Call&) {}).Respond(snake).Choose({others[0]}).Resolve();
  EXPECT_TRUE(snake.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(others[0].IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kin.IsLocation(LOCATION_MZONE));
}

// The kinsman it calls is chosen at resolution and declared for no player: here it is the
// opponent's.
TEST(SnakeEye, TheKinsmansSummonIsDeclaredForNoPlayer) {
  Board board;
  Card snake = board.Place(opponent, LOCATION_MZONE, kSnakeEye);
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
                           {.position = POS_FACEUP});
  board.Place(opponent, LOCATION_DECK, kKin);
  board.Do(me, [](const Call&) {})
      .Respond(snake)
      .Choose({spell})
      .Inspect([] {
        ExpectDeclaredFrom(2, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_DECK);
      })
      .ChooseAny()
      .Resolve();
}

}  // namespace
