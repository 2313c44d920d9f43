#include "board.h"

namespace {

constexpr Passcode kRitualSpell = 30392583, kRitualMonster = 94997874;

TEST(PredictionPrincess, TheSpellRitualSummonsForNineLevels) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card ritual = board.Place(me, LOCATION_HAND, kRitualMonster);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 9});
  board.Activate(spell).Choose({ritual}).Choose({tribute}).Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_MZONE));
}

// From the Graveyard it searches a Prediction Princess monster, but not in the turn it was sent.
TEST(PredictionPrincess, TheSpellSearchesFromTheGraveyardFromTheNextTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card princess = board.Place(me, LOCATION_DECK, {.setcodes = {SET_PREDICTION_PRINCESS}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL, .setcodes = {SET_PREDICTION_PRINCESS}});
  board.SendToGrave(me, spell).Resolve();
  EXPECT_FALSE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(princess.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(princess, opponent));
}

// The Spell's search from the Graveyard is declared for no player: here it is the opponent's.
TEST(PredictionPrincess, TheSpellsSearchIsDeclaredForNoPlayer) {
  Board board;
  Card spell = board.Place(opponent, LOCATION_GRAVE, kRitualSpell);
  board.Fill(opponent, LOCATION_DECK, 2, {.setcodes = {SET_PREDICTION_PRINCESS}});
  board.EndTurn().Resolve();
  board.Activate(spell)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
