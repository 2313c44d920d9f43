/*
 * Plays a field card and the Ritual Monster it summons against plain monsters on a simulated
 * board. Two plain recipes supply those monsters, and the Card handles returned by Place stay
 * usable while plays move the cards. State carries on inside a test, so later expectations include
 * what earlier plays drew, tributed or banished.
 */
#include "board.h"

namespace {

constexpr Passcode kField = 23160024, kRitual = 98287529;
const Plain kAmorphage = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_AMORPHAGE}};

Plain Pendulum(int level) {
  return {.type = TYPE_MONSTER | TYPE_NORMAL | TYPE_PENDULUM, .level = level, .scale = 4};
}

TEST(Amorphage, TheFieldRaisesTheAmorphageMonstersOfBothPlayers) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Card mine = board.Place(me, LOCATION_MZONE, kAmorphage);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kAmorphage);
  Card plain = board.Place(me, LOCATION_MZONE);
  EXPECT_EQ(mine.GetAttack(), 1300);
  EXPECT_EQ(theirs.GetDefense(), 1300);
  EXPECT_EQ(plain.GetAttack(), 1000);
}

TEST(Amorphage, TheFieldDrawsForTwoTributesOfYourAmorphageMonstersATurn) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  Group mine = board.Fill(me, LOCATION_MZONE, 3, kAmorphage);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kAmorphage);
  Card plain = board.Place(me, LOCATION_MZONE);
  // The hand starts empty, so its size after a Tribute is the total drawn so far. The third
  // monster leaves it at 2, the limit for one turn.
  auto tribute = [&](Card card) {
    board.Tribute(me, card).Resolve();
    return Duel::GetFieldGroupCount(me, LOCATION_HAND);
  };
  EXPECT_EQ(tribute(theirs), 0);
  EXPECT_EQ(tribute(plain), 0);
  EXPECT_EQ(tribute(mine.GetFirst()), 1);
  EXPECT_EQ(tribute(mine[1]), 2);
  EXPECT_EQ(tribute(mine[2]), 2);
}

TEST(Amorphage, FromTheGraveyardItRitualSummonsItsMonsterWithPendulumsOfExactlyEight) {
  Board board;
  Card field = board.Place(me, LOCATION_GRAVE, kField);
  Card second = board.Place(me, LOCATION_GRAVE, kField);
  Card monster = board.Place(me, LOCATION_HAND, kRitual);
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 8});
  Card four = board.Place(me, LOCATION_HAND, Pendulum(4));
  Card five = board.Place(me, LOCATION_MZONE, Pendulum(5));
  // A Level 4 monster that is no Pendulum must not count, or 4 + 4 would make 8. The Pendulums
  // alone give 4, 5 or 9, so the effect is refused.
  board.Place(me, LOCATION_MZONE, {.level = 4});
  EXPECT_FALSE(board.CanActivate(field));
  Card other = board.Place(me, LOCATION_MZONE, Pendulum(4));
  board.Activate(field).Choose({four, other}).Resolve();
  EXPECT_TRUE(monster.IsRitualSummoned() && field.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(four.IsLocation(LOCATION_GRAVE) && five.IsOnField());
  Card again = board.Place(me, LOCATION_HAND, kRitual);
  Card three = board.Place(me, LOCATION_HAND, Pendulum(3));
  board.Activate(second).Choose({five, three}).Resolve();
  EXPECT_TRUE(again.IsRitualSummoned());
}

}  // namespace
