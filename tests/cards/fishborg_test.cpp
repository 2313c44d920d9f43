/*
 * Checks which company lets a Fishborg stay on the field, and when it may return from the
 * Graveyard.
 */
#include "board.h"

namespace {

constexpr Passcode kFishborg = 10560119;

const Plain kMember = {.setcodes = {SET_FISHBORG}, .race = RACE_FISH};

TEST(Fishborg, ItDestroysItselfBesideAnyOtherMonster) {
  // Each row changes one thing: a face-up member of the set lets it stay, while the same member
  // face-down, or a Fish outside the set, destroys it.
  for (auto [lying, plain, stays] : {std::tuple(Lying{}, kMember, true),
                                     {Lying{.position = POS_FACEDOWN_DEFENSE}, kMember, false},
                                     {Lying{}, Plain{.race = RACE_FISH}, false}}) {
    Board board;
    Card fishborg = board.Place(me, LOCATION_MZONE, kFishborg);
    board.Place(me, LOCATION_MZONE, plain, lying);
    board.Place(opponent, LOCATION_MZONE);  // the opponent's never count
    board.Settle().Resolve();
    EXPECT_EQ(fishborg.IsLocation(LOCATION_MZONE), stays);
  }
}

TEST(Fishborg, ItRevivesOnceATurnBesideFishborgsOnlyAndIsBanishedOnLeaving) {
  Board board;
  Card fishborg = board.Place(me, LOCATION_GRAVE, kFishborg);
  Card second = board.Place(me, LOCATION_GRAVE, kFishborg);
  EXPECT_FALSE(board.CanActivate(fishborg));  // no monster at all
  board.Place(opponent, LOCATION_MZONE);
  board.Place(me, LOCATION_MZONE, kMember);
  board.Activate(fishborg).Resolve();
  ASSERT_TRUE(fishborg.IsLocation(LOCATION_MZONE));
  // The other copy meets the same field, so the refusal shows that copies share one use a turn.
  EXPECT_FALSE(board.CanActivate(second));
  board.Destroy(opponent, fishborg).Resolve();
  EXPECT_TRUE(fishborg.IsLocation(LOCATION_REMOVED));

  Board other;
  Card blocked = other.Place(me, LOCATION_GRAVE, kFishborg);
  other.Place(me, LOCATION_MZONE, kMember);
  // One face-down monster is enough to block the revival, even beside a face-up member.
  other.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(other.CanActivate(blocked));
}

}  // namespace
