/*
 * Plays small duels to check the card kClaw: which zones its summon from the hand may use, what
 * permits that summon and how often, and which attackers pierce while it is on the field. Each
 * test builds its own Board, places cards, then either asks whether a summon is legal or resolves
 * an action and reads the result.
 */
#include "board.h"

namespace {

constexpr Passcode kClaw = 19882096;

const Plain kScareclaw = {.setcodes = {SET_SCARECLAW}};

// Beside a Scareclaw in a Main Monster Zone: its column and the two next to it; below one in an
// Extra Monster Zone, that column alone.
TEST(Scareclaw, TheSummonGoesOnlyIntoTheColumnsOfScareclaws) {
  // Bit n of offered is Main Monster Zone n. A Scareclaw in zone 2 gives 0b01010, zones 1 and 3,
  // as it fills zone 2 itself; one in zone 0 has a single neighbour, zone 1.
  struct Case {
    Location location;
    int sequence;
    Zones offered;
  } cases[] = {{LOCATION_MZONE, 2, Zones{0b01010}},
               {LOCATION_MZONE, 0, Zones{0b00010}},
               {LOCATION_EMZONE, 1, Zones{0b01000}}};
  for (const Case& c : cases) {
    Board board;
    board.Place(me, c.location, kScareclaw, {.sequence = c.sequence});
    Card claw = board.Place(me, LOCATION_HAND, kClaw);
    for (int zone = 0; zone < 5; ++zone) {
      if (!(c.offered & (Zones{1} << zone))) continue;
      // A summon uses up the hand card and fills a zone, so each offered zone gets a fresh board.
      Board copy;
      copy.Place(me, c.location, kScareclaw, {.sequence = c.sequence});
      Card again = copy.Place(me, LOCATION_HAND, kClaw);
      copy.SpecialSummon(again).InZone(zone).Resolve();
      EXPECT_EQ(again.GetSequence(), zone) << &c - cases;
    }
    ASSERT_TRUE(board.CanSpecialSummon(claw)) << &c - cases;
  }
}

TEST(Scareclaw, TheSummonNeedsAFaceupScareclawAndOnlyOnce) {
  for (Position position : {POS_FACEUP_ATTACK, POS_FACEDOWN_DEFENSE}) {
    Board board;
    board.Place(me, LOCATION_MZONE, {}, {.sequence = 2});
    board.Place(me, LOCATION_MZONE, kScareclaw, {.position = position, .sequence = 3});
    EXPECT_EQ(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kClaw)),
              position == POS_FACEUP_ATTACK);
  }
  Board board;
  board.Place(opponent, LOCATION_MZONE, kScareclaw);
  EXPECT_FALSE(board.CanSpecialSummon(board.Place(me, LOCATION_HAND, kClaw)));

  Board twice;
  twice.Place(me, LOCATION_MZONE, kScareclaw, {.sequence = 2});
  Card first = twice.Place(me, LOCATION_HAND, kClaw);
  Card second = twice.Place(me, LOCATION_HAND, kClaw);
  twice.SpecialSummon(first).InZone(1).Resolve();
  // Zone 3 is still open beside the Scareclaw, so the refusal comes from the first summon, not
  // from lack of room.
  EXPECT_FALSE(twice.CanSpecialSummon(second));
}

// Only a Scareclaw in an Extra Monster Zone pierces.
TEST(Scareclaw, ScareclawsInTheExtraMonsterZonesPierce) {
  for (bool extra : {true, false}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kClaw, {.sequence = 4});
    Card attacker = board.Place(me, extra ? LOCATION_EMZONE : LOCATION_MZONE,
                                {.setcodes = {SET_SCARECLAW}, .attack = 2000}, {.sequence = 0});
    Card wall =
        board.Place(opponent, LOCATION_MZONE, {.defense = 500}, {.position = POS_FACEUP_DEFENSE});
    board.Attack(attacker, wall).Resolve();
    // Piercing deals 2000 - 500 = 1500, leaving 6500.
    EXPECT_EQ(Duel::GetLP(opponent), extra ? 8000 - 1500 : 8000) << extra;
  }
}

}  // namespace
