#include "board.h"

namespace {

constexpr Passcode kStealth = 19089195;

// The sea has no script of its own here: a Field Spell of its name with a plain activation.
Card PlaceSea(Board& board, Location from) {
  Card sea = board.Place(me, from, {.alias = CARD_UMI, .type = TYPE_SPELL | TYPE_FIELD});
  Activation(sea).Register();
  return sea;
}

// Its activation may bring out the sea from the hand or the Graveyard; the player may decline.
TEST(SeaStealth, TheActivationMayBringOutTheSea) {
  for (Location from : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card stealth = board.Place(me, LOCATION_HAND, kStealth);
    Card sea = PlaceSea(board, from);
    board.Activate(stealth).Yes().Resolve();
    EXPECT_TRUE(sea.IsLocation(LOCATION_FZONE) && sea.IsFaceup()) << from;
    EXPECT_TRUE(Duel::IsEnvironment(CARD_UMI));
  }
  Board board;
  Card stealth = board.Place(me, LOCATION_HAND, kStealth);
  Card sea = PlaceSea(board, LOCATION_HAND);
  board.Place(me, LOCATION_GRAVE, CARD_UMI);
  board.Activate(stealth).No().Resolve();
  EXPECT_TRUE(sea.IsLocation(LOCATION_HAND));
}

// While the sea applies, it banishes a WATER monster until the End Phase, and its player's Spells
// and Traps cannot be destroyed by the opponent's effects this turn.
TEST(SeaStealth, ItGuardsSpellsAndTrapsForABanishedWaterMonster) {
  Board board;
  Card stealth = board.Place(me, LOCATION_SZONE, kStealth, {.position = POS_FACEUP});
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  Card kept = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  EXPECT_FALSE(board.CanActivate(stealth));
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Activate(stealth).Choose({water}).Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  EXPECT_FALSE(board.CanActivate(stealth));  // once per turn
  board.Destroy(opponent, stealth).Resolve();
  EXPECT_TRUE(stealth.IsLocation(LOCATION_SZONE));
  board.Destroy(me, stealth).Resolve();
  EXPECT_TRUE(stealth.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE));
}

// Gone before its protection resolves, it protects nothing; the banished monster still comes back.
TEST(SeaStealth, ItGuardsNothingOnceGone) {
  Board board;
  Card stealth = board.Place(me, LOCATION_SZONE, kStealth, {.position = POS_FACEUP});
  Card guarded = board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  Card water = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Activate(stealth).Meanwhile([&] { Duel::Destroy(stealth, REASON_EFFECT); }).Resolve();
  board.Destroy(opponent, guarded).Resolve();
  EXPECT_TRUE(guarded.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE));
}

// At the start of the Damage Step, an opponent's monster that battles its player's face-up WATER
// monster of printed Level 5 or more is destroyed, while the sea applies.
TEST(SeaStealth, ItSinksWhatBattlesAHighLevelWaterMonster) {
  struct Row {
    Plain mine;
    bool sea;
    bool destroyed;
  };
  for (auto [mine, sea, destroyed] :
       {Row{{.attribute = ATTRIBUTE_WATER, .level = 5}, true, true},
        Row{{.attribute = ATTRIBUTE_WATER, .level = 4}, true, false},
        Row{{.attribute = ATTRIBUTE_FIRE, .level = 5}, true, false},
        Row{{.attribute = ATTRIBUTE_WATER, .level = 5}, false, false}}) {
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kStealth, {.position = POS_FACEUP});
    if (sea) board.Place(me, LOCATION_FZONE, CARD_UMI);
    Card defender = board.Place(me, LOCATION_MZONE, mine, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(attacker, defender).Resolve();
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), destroyed) << mine.level << sea;
  }
}

// The opponent's monster moved on while the destruction waits: turned face-down and back, or taken,
// it is still the one that battled mine and is destroyed; banished and put back, it is a new card
// out of the battle, and stays.
TEST(SeaStealth, ItSinksOnlyAMonsterStillInTheBattle) {
  struct Case {
    Disturbance way;
    bool destroyed;
  };
  for (auto [way, destroyed] : {Case{Disturbance::kTurnedAndBack, true},
                                {Disturbance::kTaken, true},
                                {Disturbance::kPutBack, false}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    board.Place(me, LOCATION_SZONE, kStealth, {.position = POS_FACEUP});
    board.Place(me, LOCATION_FZONE, CARD_UMI);
    Card defender = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER, .level = 5},
                                {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(attacker, defender).Meanwhile([&] { Undergo(attacker, way); }).Resolve();
    EXPECT_EQ(attacker.IsLocation(LOCATION_GRAVE), destroyed);
    EXPECT_TRUE(defender.IsLocation(LOCATION_MZONE));
  }
}

}  // namespace
