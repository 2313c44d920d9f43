#include "board.h"

namespace {

constexpr Passcode kRikka = 132308;

const Plain kPlant = {.race = RACE_PLANT};

// Summoned from the hand, it keeps its summoner to Plant Special Summons while it stays, even under
// the opponent's control, and no longer once it has left.
TEST(Rikka, TheSelfSummonLocksNonPlantsWhileItStays) {
  Board board;
  Card rikka = board.Place(me, LOCATION_HAND, kRikka);
  Card warrior = board.Place(me, LOCATION_HAND, Plain{});
  Card plant = board.Place(me, LOCATION_HAND, kPlant);
  board.Activate(rikka).Resolve();
  EXPECT_TRUE(rikka.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, plant));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
  Duel::GetControl(rikka, opponent);
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_HAND)));
  Duel::SendtoHand(rikka, REASON_EFFECT);
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, warrior));
  // Once per turn by name.
  EXPECT_FALSE(board.CanActivate(rikka) ||
               board.CanActivate(board.Place(me, LOCATION_HAND, kRikka)));

  // Gone from the hand before it resolves, it is not summoned.
  Board gone;
  Card discarded = gone.Place(me, LOCATION_HAND, kRikka);
  gone.Activate(discarded)
      .Meanwhile([&] { Duel::SendtoGrave(discarded, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
}

// The negation is paid by shuffling this card back and Tributing a Plant from the field, not from
// the hand; it negates the effect and destroys nothing.
TEST(Rikka, TheNegationShufflesItselfAndTributesAPlant) {
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board({.turn_player = opponent});
    Card rikka = board.Place(me, from, kRikka);
    board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RIKKA}});
    Card plant = board.Place(me, LOCATION_MZONE, kPlant);
    board.Place(me, LOCATION_MZONE, kPlant);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
    board.Activate(quick).Respond(rikka).Choose({plant}).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(quick.IsOnField());
    EXPECT_TRUE(rikka.IsLocation(LOCATION_DECK));
    EXPECT_TRUE(plant.IsLocation(LOCATION_GRAVE));
  }
}

// Who may be Tributed, and what must stand on the field, each one off.
TEST(Rikka, TheNegationNeedsARikkaAndAPlantOnTheField) {
  struct Case {
    const char* what;
    bool rikka_monster, plant_on_field, plant_in_hand, konkon, my_own_quick, offered;
  };
  // A Fish of the archetype, so that only the Plant, or the marked monster, can pay.
  for (Case c :
       {Case{"all", true, true, false, false, false, true},
        {"no Rikka monster", false, true, false, false, false, false},
        {"only a Plant in hand", true, false, true, false, false, false},
        {"an opposing monster with the Konkon effect", true, false, false, true, false, true},
        {"my own monster effect", true, true, false, false, true, false}}) {
    Board board({.turn_player = opponent});
    Card rikka = board.Place(me, LOCATION_GRAVE, kRikka);
    if (c.rikka_monster) {
      board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RIKKA}, .race = RACE_FISH});
    }
    if (c.plant_on_field) board.Place(me, LOCATION_MZONE, kPlant);
    if (c.plant_in_hand) board.Place(me, LOCATION_HAND, kPlant);
    if (c.konkon) {
      // What grants the mark also lets its holder be Tributed for its opponent's costs.
      Card marked = board.Place(opponent, LOCATION_MZONE);
      board.Affect(marked, CARD_RIKKA_KONKON);
      board.Affect(marked, EFFECT_EXTRA_RELEASE_NONSUM);
    }
    Card quick =
        board.PlaceQuick(c.my_own_quick ? me : opponent, TYPE_MONSTER, action::Recover(500));
    Play play = board.Activate(quick);
    if (c.offered) {
      play.Respond(rikka).Resolve();
      EXPECT_TRUE(rikka.IsLocation(LOCATION_DECK)) << c.what;
    } else {
      play.NeverOffering(rikka).Resolve();
    }
  }
}

// The negation is once per turn by name: a second copy is not offered.
TEST(Rikka, TheNegationIsOncePerTurnByName) {
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_GRAVE, kRikka);
  Card second = board.Place(me, LOCATION_GRAVE, kRikka);
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_RIKKA}});
  board.Fill(me, LOCATION_MZONE, 2, kPlant);
  board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500)))
      .Respond(first)
      .ChooseAny()
      .Resolve();
  board.Activate(board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500)))
      .NeverOffering(second)
      .Resolve();
}

}  // namespace
