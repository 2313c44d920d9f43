/*
 * Tests the two activated effects of one Agent monster: index 0 powers up a Fairy, index 1 brings
 * back a banished monster. Each test sets up the cost, the target and some near misses on a Board,
 * scripts the choices, and then checks card locations or ATK. Both effects are also disturbed
 * between activation and resolution, to show that their conditions are checked a second time.
 */
#include "board.h"

namespace {

constexpr Passcode kAgent = 28573958;

const Plain kLightFairy = {.attribute = ATTRIBUTE_LIGHT, .race = RACE_FAIRY};
const Plain kAgentCard = {.setcodes = {SET_THE_AGENT}};

// The power-up banishes an Agent card from the Graveyard and binds only this copy; only a face-up
// LIGHT Fairy of one's own may be its target.
TEST(TheAgent, PowerUpBanishesAnAgentCardOncePerCopy) {
  Board board;
  Card agent = board.Place(me, LOCATION_MZONE, kAgent);
  Card other = board.Place(me, LOCATION_MZONE, kAgent);
  Card fairy = board.Place(me, LOCATION_MZONE, kLightFairy);
  // The next three monsters each miss one requirement for the target: attribute, race or
  // controller.
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .race = RACE_WARRIOR});
  board.Place(opponent, LOCATION_MZONE, kLightFairy);
  Card cost = board.Place(me, LOCATION_GRAVE, kAgentCard);
  board.Place(me, LOCATION_GRAVE, Plain{});
  // The cost is chosen before the target. Both copies of the Agent are offered too, so the effect
  // may target the monster that activates it.
  board.Activate(agent, 0)
      .Offering({cost})
      .Choose({cost})
      .Offering({agent, other, fairy})
      .Choose({fairy})
      .Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_REMOVED));
  // The monster's ATK rises by 800, from 1000 to 1800, and drops back when the turn ends.
  EXPECT_EQ(fairy.GetAttack(), 1800);
  EXPECT_FALSE(board.CanActivate(agent, 0));
  EXPECT_FALSE(board.CanActivate(other, 0));  // no Agent card left to banish
  board.Place(me, LOCATION_GRAVE, kAgentCard);
  EXPECT_FALSE(board.CanActivate(agent, 0));
  // The new Agent card in the Graveyard could pay for either copy. The first is still refused and
  // the second is allowed, so the limit belongs to the copy and not to the name.
  EXPECT_TRUE(board.CanActivate(other, 0));
  board.EndTurn().Resolve();
  EXPECT_EQ(fairy.GetAttack(), 1000);
}

TEST(TheAgent, PowerUpNeedsTheTargetFaceUpAtResolution) {
  Board board;
  Card agent = board.Place(me, LOCATION_MZONE, kAgent);
  Card fairy = board.Place(me, LOCATION_MZONE, kLightFairy);
  board.Place(me, LOCATION_GRAVE, kAgentCard);
  board.Activate(agent, 0)
      .Choose({fairy})
      .Meanwhile([&] { Duel::ChangePosition(fairy, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned up again, the Fairy reads 1000 and not 1800, so the boost was dropped at resolution and
  // not merely hidden.
  Duel::ChangePosition(fairy, POS_FACEUP_ATTACK);
  EXPECT_EQ(fairy.GetAttack(), 1000);
}

// The revival needs CARD_SANCTUARY_SKY face-up on either field, and again at resolution.
TEST(TheAgent, RevivalNeedsTheSanctuary) {
  for (Player holder : {me, opponent}) {
    Board board;
    Card agent = board.Place(me, LOCATION_MZONE, kAgent);
    Card discard = board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY});
    board.Place(me, LOCATION_HAND, Plain{});
    Card banished = board.Place(me, LOCATION_REMOVED, kLightFairy);
    board.Place(me, LOCATION_REMOVED, {.attribute = ATTRIBUTE_DARK, .race = RACE_FAIRY});
    board.Place(opponent, LOCATION_REMOVED, kLightFairy);
    // The discard and the banished target are already in place, so the missing Sanctuary is the
    // only thing that stops the effect here.
    EXPECT_FALSE(board.CanActivate(agent, 1));
    board.Place(holder, LOCATION_FZONE, CARD_SANCTUARY_SKY);
    board.Activate(agent, 1)
        .Offering({discard})
        .Choose({discard})
        .Offering({banished})
        .Choose({banished})
        .Resolve();
    EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(banished.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(banished.IsControler(me));
    // Once per turn for this copy, with a second Fairy and a second banished monster ready.
    board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY});
    board.Place(me, LOCATION_REMOVED, kLightFairy);
    EXPECT_FALSE(board.CanActivate(agent, 1));
  }
  {
    Board board;
    Card agent = board.Place(me, LOCATION_MZONE, kAgent);
    board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY});
    board.Place(me, LOCATION_REMOVED, kLightFairy);
    // A face-down Sanctuary does not count, even with the cost and target ready.
    board.Place(me, LOCATION_FZONE, CARD_SANCTUARY_SKY, {.position = POS_FACEDOWN});
    EXPECT_FALSE(board.CanActivate(agent, 1));
  }
  Board board;
  Card agent = board.Place(me, LOCATION_MZONE, kAgent);
  Card sanctuary = board.Place(me, LOCATION_FZONE, CARD_SANCTUARY_SKY);
  Card discard = board.Place(me, LOCATION_HAND, {.race = RACE_FAIRY});
  Card banished = board.Place(me, LOCATION_REMOVED, kLightFairy);
  // The Sanctuary leaves after the discard is paid. The cost is not given back, and the banished
  // monster stays where it is.
  board.Activate(agent, 1)
      .Meanwhile([&] { Duel::SendtoGrave(sanctuary, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
}

}  // namespace
