/*
 * Checks the Armed Dragon and the Thunder, two cards that pay for their effects with other
 * Dragons. The tests place both on a simulated Board, play an effect through a chain of named
 * choices, and read back where the cards went. The two meet in the search tests, where the Armed
 * Dragon's cost sends the Thunder to the Graveyard and so starts the Thunder's own trigger. Spare
 * cards are often left in place, so that a refused second use can be blamed on the turn limit.
 */
#include "board.h"

namespace {

constexpr Passcode kArmed = 19153590, kThunder = 21546416, kThunderName = 46384672,
                   kTopStage = 73879377;
// Level 6 keeps this Dragon within the Thunder's limit of level 7, and WIND makes it payable for
// the Armed Dragon's summon.
const Plain kArmedDragon = {.type = TYPE_MONSTER | TYPE_EFFECT,
                            .setcodes = {SET_ARMED_DRAGON},
                            .attribute = ATTRIBUTE_WIND,
                            .race = RACE_DRAGON,
                            .level = 6};

TEST(ArmedDragon, TheArmedDragonSummonsItselfForAWindOrHighDragon) {
  // A Dragon pays if it is WIND at any level or if it is level 7 or higher. The DARK level 6
  // Dragon misses both conditions, and the WIND level 8 Wyrm fails on its race.
  const std::pair<Plain, bool> cases[] = {
      {{.attribute = ATTRIBUTE_WIND, .race = RACE_DRAGON, .level = 3}, true},
      {{.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 7}, true},
      {{.attribute = ATTRIBUTE_DARK, .race = RACE_DRAGON, .level = 6}, false},
      {{.attribute = ATTRIBUTE_WIND, .race = RACE_WYRM, .level = 8}, false},
  };
  for (const auto& [plain, offered] : cases) {
    Board board;
    Card armed = board.Place(me, LOCATION_HAND, kArmed);
    board.Place(me, LOCATION_HAND, plain);
    EXPECT_EQ(board.CanActivate(armed), offered);
  }
  Board board;
  Card armed = board.Place(me, LOCATION_HAND, kArmed);
  Card second = board.Place(me, LOCATION_HAND, kArmed);
  // Two Dragons are placed and one is spent, so the second copy is refused with a payment still in
  // hand.
  Group dragons = board.Fill(me, LOCATION_HAND, 2, kArmedDragon);
  board.Activate(armed).Choose(dragons[0]).Resolve();
  EXPECT_TRUE(armed.IsOnField());
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(ArmedDragon, TheArmedDragonPowersUpAMonsterAndLetsOnlyTheFirstAttackerAttack) {
  Board board;
  Card armed = board.Place(me, LOCATION_MZONE, kArmed);
  Card other = board.Place(me, LOCATION_MZONE);
  Card sent = board.Place(me, LOCATION_DECK, kArmedDragon);
  board.Place(me, LOCATION_DECK, kArmed);
  // A further Dragon to send remains after the first use, so the later refusal is not for want of
  // one.
  board.Place(me, LOCATION_DECK, kArmedDragon);
  board.Activate(armed).Choose(sent).Choose(other).Resolve();
  EXPECT_TRUE(sent.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(other.GetAttack(), 1000 + 1800);
  EXPECT_FALSE(board.CanActivate(armed));
  // The lock does not bite at resolution. The Armed Dragon may still attack until another monster
  // has done so.
  EXPECT_TRUE(board.CanAttack(armed));
  board.Attack(other).Resolve();
  EXPECT_FALSE(board.CanAttack(armed));
  board.EndTurn().Resolve();
  // The second EndTurn brings play back to your own turn, where both the gain and the attack lock
  // must be gone.
  board.EndTurn().Resolve();
  EXPECT_EQ(other.GetAttack(), 1000);
  EXPECT_TRUE(board.CanAttack(armed));
}

TEST(ArmedDragon, TheAttackLockComesEvenWhenTheTargetIsGone) {
  Board board;
  Card armed = board.Place(me, LOCATION_MZONE, kArmed);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_HAND, kArmedDragon);
  board.Activate(armed)
      .ChooseAny()
      .Choose(other)
      .Meanwhile([&] { Duel::SendtoHand(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(other.GetAttack(), 1000);
  // Placed after the effect resolved, so the lock has to cover attackers that were not there at
  // the time.
  Card third = board.Place(me, LOCATION_MZONE);
  board.Attack(third).Resolve();
  EXPECT_FALSE(board.CanAttack(armed));
}

TEST(ArmedDragon, TheThunderBearsItsOtherNameAndTradesItselfForAnArmedDragon) {
  Board board;
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card second = board.Place(me, LOCATION_MZONE, kThunder);
  // This card and the Dragon below remain after the first trade, leaving the second Thunder a
  // discard and something to summon.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, kArmedDragon);
  EXPECT_EQ(thunder.GetCode(), kThunderName);
  Card top = board.Place(me, LOCATION_DECK, kTopStage);
  // The summon condition refuses every ordinary Special Summon, so its arrival shows that the
  // Thunder's effect ignores such conditions.
  board.Affect(top, EFFECT_SPSUMMON_CONDITION, aux::FALSE);
  Card paid = board.Place(me, LOCATION_HAND);
  board.Activate(thunder).Choose(paid).Choose(top).Resolve();
  EXPECT_TRUE(thunder.IsLocation(LOCATION_GRAVE) && paid.IsLocation(LOCATION_GRAVE));
  // The status marks a proper summon, which a card with a summon condition needs for a later
  // revival.
  EXPECT_TRUE(top.IsOnField() && top.IsStatus(STATUS_PROC_COMPLETE));
  // The Thunder is in the Graveyard by now, so the other name holds there as well as on the field.
  EXPECT_EQ(thunder.GetCode(), kThunderName);
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(ArmedDragon, TheThunderNeedsAnotherArmedDragonOfLevelSevenOrLower) {
  // Level 7 is the last level accepted and 8 the first refused.
  for (auto [level, offered] : {std::pair(7, true), {8, false}}) {
    Board board;
    Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
    Plain armed = kArmedDragon;
    armed.level = level;
    board.Place(me, LOCATION_HAND, armed);
    // A second hand card, so one can be discarded while the Dragon remains to be summoned.
    board.Place(me, LOCATION_HAND);
    EXPECT_EQ(board.CanActivate(thunder), offered);
  }
}

TEST(ArmedDragon, TheThunderSearchesWhenADragonsEffectSendsItAsItsCost) {
  Board board;
  Card armed = board.Place(me, LOCATION_HAND, kArmed);
  Card thunder = board.Place(me, LOCATION_HAND, kThunder);
  Card wanted = board.Place(me, LOCATION_DECK, kArmedDragon);
  // A WIND Dragon without the Armed Dragon setcode. The search names no choice, and the one card
  // that fits must be found.
  board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_WIND, .race = RACE_DRAGON, .level = 4});
  board.Activate(armed).Choose(thunder).Trigger(thunder).Resolve();
  // The Thunder was sent as a cost, so its search must not keep the Armed Dragon's summon from
  // resolving.
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND) && armed.IsOnField());
  Card again = board.Place(me, LOCATION_HAND, kThunder);
  board.SendToGrave(me, again).NeverOffering(again).Resolve();
}

TEST(ArmedDragon, TheThunderDoesNothingOnceItHasLeftTheField) {
  Board board;
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card wanted = board.Place(me, LOCATION_DECK, kArmedDragon);
  board.Place(me, LOCATION_HAND);
  board.Activate(thunder).Meanwhile([&] { Duel::SendtoHand(thunder, REASON_EFFECT); }).Resolve();
  // The cost is already paid when the Thunder returns to the hand, but the Dragon must stay in the
  // Deck.
  EXPECT_TRUE(thunder.IsLocation(LOCATION_HAND) && wanted.IsLocation(LOCATION_DECK));
}

TEST(ArmedDragon, TheThunderSearchesOnceATurn) {
  Board board;
  Card thunder = board.Place(me, LOCATION_MZONE, kThunder);
  Card paid = board.Place(me, LOCATION_HAND, kThunder);
  Card armed = board.Place(me, LOCATION_HAND, kArmed);
  Card again = board.Place(me, LOCATION_HAND, kThunder);
  Card wanted = board.Place(me, LOCATION_DECK, kArmedDragon);
  Card summoned = board.Place(me, LOCATION_DECK, kArmedDragon);
  // The third Dragon is still in the Deck after one is summoned and one searched, so the later
  // missing offer comes from the turn limit.
  board.Place(me, LOCATION_DECK, kArmedDragon);
  board.Activate(thunder).Choose(paid).Choose(summoned).Trigger(paid).Choose(wanted).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  board.Activate(armed).Choose(again).NeverOffering(again).Resolve();
  EXPECT_TRUE(armed.IsOnField() && again.IsLocation(LOCATION_GRAVE));
}

TEST(ArmedDragon, TheArmedDragonPowersUpOnlyAFaceUpMonster) {
  Board board;
  Card armed = board.Place(me, LOCATION_MZONE, kArmed);
  Card other = board.Place(me, LOCATION_MZONE);
  board.Place(me, LOCATION_HAND, kArmedDragon);
  board.Activate(armed)
      .ChooseAny()
      .Choose(other)
      .Meanwhile([&] { Duel::ChangePosition(other, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(other.GetAttack(), 1000);
}

// The Thunder's search is declared for no player: here the cards are the opponent's.
TEST(ArmedDragon, TheThundersSearchIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card armed = board.Place(opponent, LOCATION_HAND, kArmed);
  Card thunder = board.Place(opponent, LOCATION_HAND, kThunder);
  board.Place(opponent, LOCATION_DECK, kArmedDragon);
  board.Activate(armed)
      .Choose(thunder)
      .Trigger(thunder)
      .Inspect([] {
        ExpectDeclaredFrom(Duel::GetCurrentChain(), CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK);
      })
      .Resolve();
}

}  // namespace
