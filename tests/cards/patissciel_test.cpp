#include "board.h"

namespace {

constexpr Passcode kPatissciel = 26435595;

const Plain kPendulum = {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 4};

// From the Pendulum Zone it places a face-up Pendulum monster of the Extra Deck, once per turn,
// never a face-down one.
TEST(Patissciel, ItFillsThePendulumZoneFromTheFaceupExtraDeck) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kPatissciel);
  Card faceup = board.Place(me, LOCATION_EXTRA, kPendulum, {.position = POS_FACEUP});
  board.Place(me, LOCATION_EXTRA, kPendulum, {.position = POS_FACEUP});  // I choose
  board.Place(me, LOCATION_EXTRA, kPendulum);
  board.Activate(scale, 0).Choose({faceup}).Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_PZONE) && faceup.IsControler(me));
  // Once per turn, though a zone and a card are there again.
  Duel::SendtoHand(faceup, REASON_EFFECT);
  board.Place(me, LOCATION_EXTRA, kPendulum, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(scale, 0));

  Board hidden;
  Card other = hidden.Place(me, LOCATION_PZONE, kPatissciel);
  hidden.Place(me, LOCATION_EXTRA, kPendulum);
  EXPECT_FALSE(hidden.CanActivate(other, 0));
}

// Destroyed in the Monster Zone it moves to the Pendulum Zone, each time; destroyed in the Pendulum
// Zone it does nothing.
TEST(Patissciel, DestroyedInTheMonsterZoneItBecomesAScale) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, kPatissciel);
  board.Destroy(opponent, monster).Trigger(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_PZONE));
  board.SummonByEffect(monster).Resolve();
  board.Destroy(opponent, monster).Trigger(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_PZONE));
  board.Destroy(opponent, monster).NeverOffering(monster).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_EXTRA));

  // With my Pendulum Zones full it is not offered, though the opponent's are free.
  Board full;
  Card crowded = full.Place(me, LOCATION_MZONE, kPatissciel);
  full.Place(me, LOCATION_PZONE, kPendulum);
  full.Place(me, LOCATION_PZONE, kPendulum);
  full.Destroy(opponent, crowded).NeverOffering(crowded).Resolve();

  // Gone from the Extra Deck before the trigger resolves, it stays where it went.
  Board left;
  Card leaving = left.Place(me, LOCATION_MZONE, kPatissciel);
  left.Destroy(opponent, leaving)
      .Trigger(leaving)
      .Meanwhile([&] { Duel::Remove(leaving, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(leaving.IsLocation(LOCATION_REMOVED));
}

}  // namespace
