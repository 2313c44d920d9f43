#include "board.h"

namespace {

constexpr Passcode kPotan = 16001119;

const Plain kOtherPotan = {.setcodes = {SET_POTAN}};

// A non-Tuner Potan monster becomes a Tuner until the end of the next turn, once per turn by name.
TEST(Potan, MakesAPotanMonsterATunerTillTheNextTurnEnds) {
  Board board;
  Card potan = board.Place(me, LOCATION_MZONE, kPotan);
  Card second = board.Place(me, LOCATION_MZONE, kPotan);
  Card other = board.Place(me, LOCATION_MZONE, kOtherPotan);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_TUNER, .setcodes = {SET_POTAN}});
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(potan, 0).Offering({potan, second, other}).Choose({other}).Resolve();
  EXPECT_TRUE(other.IsType(TYPE_TUNER));
  EXPECT_FALSE(board.CanActivate(second, 0));
  board.EndTurn().Resolve();
  EXPECT_TRUE(other.IsType(TYPE_TUNER));
  board.EndTurn().Resolve();
  EXPECT_FALSE(other.IsType(TYPE_TUNER));

  Board turned;
  Card first = turned.Place(me, LOCATION_MZONE, kPotan);
  Card target = turned.Place(me, LOCATION_MZONE, kOtherPotan);
  turned.Activate(first, 0)
      .Choose({target})
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_FALSE(target.IsType(TYPE_TUNER));
}

// Any player's Synchro Summon calls a Potan monster from the hand or Deck; another Special Summon
// does not.
TEST(Potan, AnswersASynchroSummonOfEitherPlayer) {
  Board board({.turn_player = opponent});
  Card potan = board.Place(me, LOCATION_MZONE, kPotan);
  Card called = board.Place(me, LOCATION_DECK, kOtherPotan);
  Card synchro = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO});
  Card plain = board.Place(opponent, LOCATION_HAND, Plain{});
  board.SummonByEffect(plain).NeverOffering(potan).Resolve();
  board.SummonByEffect(synchro, {.type = SUMMON_TYPE_SYNCHRO}).Trigger(potan).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE) && called.IsControler(me));
  // Once per turn.
  board.Place(me, LOCATION_DECK, kOtherPotan);
  Card again = board.Place(opponent, LOCATION_EXTRA, {.type = TYPE_EFFECT | TYPE_SYNCHRO});
  board.SummonByEffect(again, {.type = SUMMON_TYPE_SYNCHRO}).NeverOffering(potan).Resolve();
}

}  // namespace
