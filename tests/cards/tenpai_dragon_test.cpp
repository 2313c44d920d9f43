#include "board.h"

namespace {

constexpr Passcode kDragon = 23657016, kTrap = 25388971, kField = 30336082;

const Plain kFireDragon = {.attribute = ATTRIBUTE_FIRE, .race = RACE_DRAGON};
const Plain kTenpai = {
    .setcodes = {SET_TENPAI_DRAGON}, .attribute = ATTRIBUTE_FIRE, .race = RACE_DRAGON};

// Added other than by a draw, it summons itself as a Tuner that keeps the type while negated, and
// its extra Level ends with its effects.
TEST(TenpaiDragon, AddedToTheHandItComesOutAsATuner) {
  Board board;
  Card dragon = board.Place(me, LOCATION_DECK, kDragon);
  board.SendToHand(me, dragon).Trigger(dragon).Yes().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(dragon.IsType(TYPE_TUNER));
  EXPECT_EQ(dragon.GetLevel(), 4);
  Card copy = board.Place(me, LOCATION_DECK, kDragon);
  board.SendToHand(me, copy).NeverOffering(copy).Resolve();
  board.Do(opponent, [&](const Call& call) { step::NegateMonster(call.Handler(), dragon); })
      .Resolve();
  EXPECT_TRUE(dragon.IsType(TYPE_TUNER));
  EXPECT_EQ(dragon.GetLevel(), 3);

  Board drawn;
  Card top = drawn.Place(me, LOCATION_DECK, kDragon);
  drawn.Do(me, [](const Call&) { Duel::Draw(me, 1, REASON_EFFECT); }).NeverOffering(top).Resolve();
  EXPECT_TRUE(top.IsLocation(LOCATION_HAND));
}

// Its Tribute calls another Tenpai Dragon monster from the Deck and locks non-Dragons for the turn,
// also when no zone was left.
TEST(TenpaiDragon, TheTributeCallsAnotherAndLocksNonDragons) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  board.Place(me, LOCATION_DECK, kDragon);
  EXPECT_FALSE(board.CanActivate(dragon));
  Card other = board.Place(me, LOCATION_DECK, kTenpai);
  board.Activate(dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  Card copy = board.Place(me, LOCATION_MZONE, kDragon);
  board.Place(me, LOCATION_DECK, kTenpai);
  EXPECT_FALSE(board.CanActivate(copy));
  Card warrior = board.Place(me, LOCATION_HAND, Plain{});
  Card wyrm = board.Place(me, LOCATION_HAND, kFireDragon);
  EXPECT_FALSE(warrior.IsCanBeSpecialSummoned(Effect(), me));
  EXPECT_TRUE(wyrm.IsCanBeSpecialSummoned(Effect(), me));
}

// The Trap needs only face-up FIRE Dragons of one's own, and fewer than the opponent has.
TEST(TenpaiDragon, TheTrapNeedsFewerFireDragons) {
  struct Case {
    std::vector<Plain> mine;
    int theirs;
    bool offered;
  };
  for (const auto& [mine, theirs, offered] : std::vector<Case>{
           {{kFireDragon}, 2, true},
           {{kFireDragon}, 1, false},
           {{}, 2, false},
           {{kFireDragon, {.attribute = ATTRIBUTE_WIND, .race = RACE_DRAGON}}, 3, false},
           {{kFireDragon, {.attribute = ATTRIBUTE_FIRE, .race = RACE_PYRO}}, 3, false}}) {
    Board board;
    for (const Plain& plain : mine) board.Place(me, LOCATION_MZONE, plain);
    board.Fill(opponent, LOCATION_MZONE, theirs);
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)), offered);
  }
  Board board;
  board.Place(me, LOCATION_MZONE, kFireDragon, {.position = POS_FACEDOWN_DEFENSE});
  board.Fill(opponent, LOCATION_MZONE, 2);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kTrap)));
}

TEST(TenpaiDragon, TheTrapEndsTheOpponentsMainPhase) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kFireDragon);
  board.Fill(opponent, LOCATION_MZONE, 2);
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card second = board.Place(me, LOCATION_SZONE, kTrap);
  Card other = board.Place(opponent, LOCATION_HAND, Plain{});
  EXPECT_TRUE(board.CanSummon(other));
  board.Activate(trap).Resolve();
  EXPECT_FALSE(board.CanSummon(other));
  EXPECT_FALSE(board.CanActivate(second));
}

// From the Graveyard it counts the attacks of both players this turn: after the third it draws
// and summons Tenpai Dragon monsters from the hand.
TEST(TenpaiDragon, TheTrapInTheGraveyardAnswersThreeAttacks) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Group attackers = board.Fill(me, LOCATION_MZONE, 3, {.attack = 100});
  Card tenpai = board.Place(me, LOCATION_HAND, kTenpai);
  Card second = board.Place(me, LOCATION_HAND, kTenpai);
  board.Attack(attackers[0]).Resolve();
  board.Attack(attackers[1]).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  board.Attack(attackers[2]).Resolve();
  board.Do(me, [](const Call&) {}).Respond(trap).Yes().Choose({tenpai, second}).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(tenpai.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(tenpai.IsControler(me) && second.IsControler(me));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kTrap)));
}

// With no zone free for a Tenpai Dragon it only draws: the summon is not even offered.
TEST(TenpaiDragon, TheTrapInTheGraveyardOffersNoSummonWithoutRoom) {
  Board board;
  Card trap = board.Place(me, LOCATION_GRAVE, kTrap);
  Group attackers = board.Fill(me, LOCATION_MZONE, 5, {.attack = 100});
  Card tenpai = board.Place(me, LOCATION_HAND, kTenpai);
  for (int i = 0; i < 3; ++i) board.Attack(attackers[i]).Resolve();
  board.Do(me, [](const Call&) {}).Respond(trap).Resolve();
  EXPECT_TRUE(tenpai.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
}

// The Field Spell shields FIRE Dragons from the opponent's activated effects in Main Phase 1 only.
TEST(TenpaiDragon, TheFieldShieldsFireDragonsInMainPhaseOne) {
  for (Player by : {opponent, me}) {
    Board board;
    board.Place(me, LOCATION_FZONE, kField);
    Card dragon = board.Place(me, LOCATION_MZONE, kFireDragon);
    board.Destroy(by, dragon).Resolve();
    EXPECT_EQ(dragon.IsLocation(LOCATION_MZONE), by == opponent);
  }
}

// Its search may discard the card just added; destroyed in a Battle Phase it doubles a Dragon
// Synchro monster's ATK.
TEST(TenpaiDragon, TheFieldSearchesAndDoublesInBattle) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card tenpai = board.Place(me, LOCATION_DECK, kTenpai);
  board.Place(me, LOCATION_DECK, kTenpai);
  board.Place(me, LOCATION_HAND, Plain{});
  board.Activate(field).Choose({tenpai}).Choose({tenpai}).Resolve();
  EXPECT_TRUE(tenpai.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanActivate(field));

  Card synchro = board.Place(
      me, LOCATION_MZONE,
      {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_DRAGON, .attack = 2500});
  Card kept = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_MONSTER | TYPE_EFFECT | TYPE_SYNCHRO, .race = RACE_DRAGON});
  board.ToBattlePhase().Resolve();
  board.Destroy(opponent, field).Trigger(field).Choose({synchro}).Resolve();
  EXPECT_EQ(synchro.GetAttack(), 5000);
  EXPECT_EQ(kept.GetAttack(), 1000);
}

// What the dragon, the Trap and the Field Spell summon or take is chosen at resolution and declared
// for no player, and the Trap's draw as 1 card for its player: here they are the opponent's.
TEST(TenpaiDragon, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  {
    Board board({.turn_player = opponent});
    Card dragon = board.Place(opponent, LOCATION_MZONE, kDragon);
    board.Place(opponent, LOCATION_DECK, kTenpai);
    board.Activate(dragon)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, kField);
    Card tenpai = board.Place(opponent, LOCATION_DECK, kTenpai);
    board.Place(opponent, LOCATION_HAND, Plain{});
    board.Activate(field)
        .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Choose({tenpai})
        .Choose({tenpai})
        .Resolve();
  }
  Board board({.turn_player = opponent});
  Card trap = board.Place(opponent, LOCATION_GRAVE, kTrap);
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 3, {.attack = 100});
  board.Place(opponent, LOCATION_HAND, kTenpai);
  for (Card attacker : attackers) board.Attack(attacker).Resolve();
  board.Do(opponent, [](const Call&) {})
      .Respond(trap)
      .Inspect([] {
        std::optional<OperationInfo> draw = Duel::GetOperationInfo(2, CATEGORY_DRAW);
        ASSERT_TRUE(draw.has_value());
        EXPECT_EQ(std::tuple(draw->count, draw->player, draw->param),
                  std::tuple(1, PLAYER_1, std::int64_t{1}));
        std::optional<OperationInfo> info =
            Duel::GetPossibleOperationInfo(2, CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                  std::tuple(1, PLAYER_0, LOCATION_HAND));
      })
      .No()
      .Resolve();
}

}  // namespace
