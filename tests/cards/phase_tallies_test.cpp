#include "board.h"

namespace {

constexpr Passcode kSwitch = 10035717;
constexpr Passcode kPeek = 16227556;
constexpr Passcode kToll = 24294108;
constexpr Passcode kMuster = 25578802;

constexpr Lying kFaceup = {.position = POS_FACEUP};

TEST(PhaseTallies, TheTollClearsBothFieldZonesAndChargesWhoeverIsInTheirStandbyPhase) {
  Board board;
  Card toll = board.Place(me, LOCATION_HAND, kToll);
  Card mine = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  Card theirs = board.Place(opponent, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Activate(toll).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));

  board.EndTurn().Forced(toll).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.EndTurn().Forced(toll).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(PhaseTallies, TheTollCanBeActivatedWithEmptyFieldZonesAndChargesNothingOnceGone) {
  Board board;
  Card toll = board.Place(me, LOCATION_HAND, kToll);
  board.Activate(toll).Resolve();
  EXPECT_TRUE(toll.IsLocation(LOCATION_SZONE));
  board.EndTurn().Forced(toll).Meanwhile([&] { Duel::Destroy(toll, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(PhaseTallies, ThePeekShowsARandomCardOfTheOpponentsHandInTheirStandbyPhaseForItsPrice) {
  Board board;
  Card peek = board.Place(me, LOCATION_SZONE, kPeek, kFaceup);
  Card secret = board.Place(opponent, LOCATION_HAND);
  board.EndTurn().Trigger(peek).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(board.WasShown(secret, me));
  // Not in its controller's own Standby Phase.
  board.EndTurn().NeverOffering(peek).Resolve();
}

TEST(PhaseTallies, ThePeekMayBeDeclinedAndNeedsACardInTheOpponentsHand) {
  {
    Board board;
    Card peek = board.Place(me, LOCATION_SZONE, kPeek, kFaceup);
    Card secret = board.Place(opponent, LOCATION_HAND);
    board.EndTurn().Decline(peek).Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_FALSE(board.WasShown(secret));
  }
  {
    Board board({.deck = 0});
    Card peek = board.Place(me, LOCATION_SZONE, kPeek, kFaceup);
    board.Place(me, LOCATION_DECK);
    board.EndTurn().NeverOffering(peek).Resolve();
  }
}

TEST(PhaseTallies, ThePeeksOwnerIsTheOneWhoLooks) {
  Board board({.turn_player = opponent});
  Card peek = board.Place(opponent, LOCATION_SZONE, kPeek, kFaceup);
  Card secret = board.Place(me, LOCATION_HAND);
  board.EndTurn().Trigger(peek).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_TRUE(board.WasShown(secret, opponent));
}

TEST(PhaseTallies, TheSwitchSwapsAMachineOrWarriorsStatisticsUntilTheNextTurnsEnd) {
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
  Card machine =
      board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 1800, .defense = 1000});
  board.EndTurn().Trigger(swap).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7300);
  EXPECT_EQ(machine.GetAttack(), 1000);
  EXPECT_EQ(machine.GetDefense(), 1800);
  board.EndTurn().Resolve();
  EXPECT_EQ(machine.GetAttack(), 1000);
  board.EndTurn().Decline(swap).Resolve();
  EXPECT_EQ(machine.GetAttack(), 1800);
  EXPECT_EQ(machine.GetDefense(), 1000);
}

TEST(PhaseTallies, TheSwitchTakesOnlyAFaceupMachineOrWarriorWithDefenseOfItsController) {
  struct Case {
    Race race;
    Player side;
    bool link;
    bool offered;
  };
  for (Case c : {Case{RACE_WARRIOR, me, false, true}, Case{RACE_FIEND, me, false, false},
                 Case{RACE_MACHINE, opponent, false, false}, Case{RACE_MACHINE, me, true, false}}) {
    Board board({.turn_player = opponent});
    Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
    if (c.link) {
      board.Place(me, LOCATION_MZONE,
                  {.type = TYPE_LINK | TYPE_EFFECT,
                   .race = c.race,
                   .level = 1,
                   .markers = LINK_MARKER_TOP});
    } else {
      board.Place(c.side, LOCATION_MZONE, {.race = c.race});
    }
    if (c.offered) {
      board.EndTurn().Decline(swap).Resolve();
    } else {
      board.EndTurn().NeverOffering(swap).Resolve();
    }
  }
}

TEST(PhaseTallies, TheSwitchedValuesAreThoseReadAtResolution) {
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 1800, .defense = 1000});
  board.EndTurn()
      .Trigger(swap)
      .Meanwhile(
          [&] { SingleEffect(warrior, EFFECT_UPDATE_ATTACK).SetValue(200).RegisterOn(warrior); })
      .Resolve();
  EXPECT_EQ(warrior.GetAttack(), 1000);
  EXPECT_EQ(warrior.GetDefense(), 2000);
}

TEST(PhaseTallies, TheSwitchDoesNothingOnceTheMonsterIsFacedown) {
  Board board({.turn_player = opponent});
  Card swap = board.Place(me, LOCATION_SZONE, kSwitch, kFaceup);
  Card warrior = board.Place(me, LOCATION_MZONE, {.attack = 1800, .defense = 1000});
  board.EndTurn()
      .Trigger(swap)
      .Meanwhile([&] { Duel::ChangePosition(warrior, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(warrior, POS_FACEUP_ATTACK);
  EXPECT_EQ(warrior.GetAttack(), 1800);
  EXPECT_EQ(Duel::GetLP(me), 7300);
}

TEST(PhaseTallies, TheMusterServesEitherPlayerInTheirOwnEndPhaseOncePerTurn) {
  Board board;
  Card muster = board.Place(me, LOCATION_SZONE, kMuster, kFaceup);
  Card mine = board.Place(me, LOCATION_HAND);
  Card second = board.Place(me, LOCATION_HAND);
  Card theirs = board.Place(opponent, LOCATION_HAND);
  board.EndTurn().Trigger(muster).Choose(mine).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_HAND));
  board.EndTurn().By(opponent).Trigger(muster).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsControler(opponent));
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
}

TEST(PhaseTallies, TheMusterTakesOnlyALevelFourNormalMonster) {
  for (auto [plain, offered] : {std::pair(Plain{}, true),
                                {Plain{.level = 3}, false},
                                {Plain{.level = 5}, false},
                                {Plain{.type = TYPE_EFFECT}, false}}) {
    Board board;
    Card muster = board.Place(me, LOCATION_SZONE, kMuster, kFaceup);
    Card monster = board.Place(me, LOCATION_HAND, plain);
    if (offered) {
      board.EndTurn().Decline(muster).Resolve();
      EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
    } else {
      board.EndTurn().NeverOffering(muster).Resolve();
    }
  }
}

TEST(PhaseTallies, TheMusterSummonsEvenIfItLeftTheField) {
  Board board;
  Card muster = board.Place(me, LOCATION_SZONE, kMuster, kFaceup);
  Card mine = board.Place(me, LOCATION_HAND);
  board.EndTurn()
      .Trigger(muster)
      .Meanwhile([&] { Duel::Destroy(muster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

}  // namespace
