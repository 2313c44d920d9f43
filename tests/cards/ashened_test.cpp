/*
 * Plays short scripted games around one Field Spell, kHearth, on the Board helper. Each game lays
 * out its cards, queues a play with the triggers and choices it expects, and calls Resolve before
 * checking where things ended up. Spare copies and targets are left lying about so that a refused
 * offer cannot be blamed on an empty Deck or Graveyard.
 */
#include "board.h"

namespace {

constexpr Passcode kHearth = 3055018;
const Plain kAshened = {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_ASHENED}};

TEST(Ashened, InItsControllersTurnTheOpponentsSpecialSummonedMonstersArePyro) {
  Board board;
  board.Place(me, LOCATION_FZONE, kHearth);
  Card summoned = board.Place(opponent, LOCATION_HAND);
  // Placed straight on the field, this monster was not Special Summoned, so it must keep its own
  // race.
  Card laid = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_HAND);
  board.SummonByEffect(summoned).Resolve();
  board.SummonByEffect(mine).Resolve();
  EXPECT_TRUE(summoned.IsRace(RACE_PYRO));
  EXPECT_FALSE(laid.IsRace(RACE_PYRO) || mine.IsRace(RACE_PYRO));
  board.EndTurn().Resolve();
  EXPECT_FALSE(summoned.IsRace(RACE_PYRO));
}

TEST(Ashened, AtTheEndOfYourTurnACopyGoesUnderTheDeckForADraw) {
  Board board;
  Card hearth = board.Place(me, LOCATION_FZONE, kHearth);
  Card copy = board.Place(me, LOCATION_GRAVE, kHearth);
  board.Place(me, LOCATION_GRAVE, kHearth);
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  board.EndTurn().Trigger(hearth).Choose(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + 1);
  // This ends the opponent's turn. The third copy is still in the Graveyard, so the refusal is not
  // for want of a target.
  board.EndTurn().NeverOffering(hearth).Resolve();
}

TEST(Ashened, WhenItLeavesTheFieldZoneDestroyedOrBanishedItCallsAnAshenedMonster) {
  for (bool banished : {false, true}) {
    Board board;
    Card hearth = board.Place(me, LOCATION_FZONE, kHearth);
    Card first = board.Place(me, LOCATION_DECK, kAshened);
    board.Place(me, LOCATION_DECK);
    board
        .Do(opponent,
            [=](const Call&) {
              banished ? Duel::Remove(hearth, POS_FACEUP, REASON_EFFECT)
                       : Duel::Destroy(hearth, REASON_EFFECT);
              Duel::BreakEffect();  // the move was not the last thing done
            })
        .Trigger(hearth)
        .Resolve();
    EXPECT_TRUE(first.IsOnField());
  }
  Board board;
  Card hearth = board.Place(me, LOCATION_FZONE, kHearth);
  Card held = board.Place(me, LOCATION_HAND, kHearth);
  Group ashened = board.Fill(me, LOCATION_DECK, 2, kAshened);
  board.Destroy(me, held).NeverOffering(held).Resolve();
  board.Destroy(opponent, hearth).Trigger(hearth).Choose(ashened[0]).Resolve();
  Card again = board.Place(me, LOCATION_FZONE, kHearth);
  // ashened[1] is still in the Deck, so what stops this second copy is the use already made this
  // turn.
  board.Banish(opponent, again).NeverOffering(again).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

}  // namespace
