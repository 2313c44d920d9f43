/*
 * Plays kLava, which is Special Summoned onto the opponent's field at the cost of two monsters
 * there, and kEquipper, which equips itself to a Dragon Normal Monster. Each test sets up a fresh
 * Board, chains the answers a play will need, runs it with Resolve, and then reads the outcome
 * through Card and Duel. Answers must stand in the order in which the play asks for them.
 */
#include "board.h"

namespace {

constexpr Passcode kLava = 102380, kEquipper = 14235211;
const Plain kDragon = {.type = TYPE_MONSTER | TYPE_NORMAL, .race = RACE_DRAGON, .attack = 2000};

TEST(LavaAndEquippingMonsters, TwoOfTheOpponentsMonstersMakeRoomForIt) {
  Board board;
  Card lava = board.Place(me, LOCATION_HAND, kLava);
  Card first = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanSpecialSummon(lava));
  // A monster on my side stays out of the cost, which is paid wholly from the opponent's side.
  board.Place(me, LOCATION_MZONE);
  Card second = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // With first and second these make 5, so the opponent's Main Monster Zones are full and only the
  // release opens a place for lava.
  board.Fill(opponent, LOCATION_MZONE, 3);
  // Choosing nothing backs out of the summon with nothing paid, so the same board can try again
  // below.
  board.SpecialSummon(lava).ChooseNothing().Resolve();
  EXPECT_TRUE(lava.IsLocation(LOCATION_HAND) && first.IsOnField());
  board.SpecialSummon(lava).Choose({first, second}).Resolve();
  EXPECT_TRUE(lava.IsOnField() && lava.IsControler(opponent) && lava.IsFaceup());
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE) && second.IsReason(REASON_RELEASE | REASON_COST));
}

TEST(LavaAndEquippingMonsters, ItsSummonerNormalSummonsNeitherBeforeNorAfter) {
  {
    Board board;
    Card lava = board.Place(me, LOCATION_HAND, kLava);
    board.Fill(opponent, LOCATION_MZONE, 2);
    board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
    EXPECT_FALSE(board.CanSpecialSummon(lava));
  }
  Board board;
  Card lava = board.Place(me, LOCATION_HAND, kLava);
  Card held = board.Place(me, LOCATION_HAND);
  board.Fill(opponent, LOCATION_MZONE, 2);
  // The group holds exactly the two monsters just placed, which is the full cost.
  board.SpecialSummon(lava).Choose(Duel::GetFieldGroup(opponent, LOCATION_MZONE)).Resolve();
  EXPECT_FALSE(board.CanSummon(held) || board.CanSet(held));
  Effect lock = Duel::IsPlayerAffectedByEffect(me, EFFECT_CANNOT_SUMMON);
  EXPECT_TRUE(lock && lock.GetDescription() == aux::Stringid(kLava, 2) &&
              lock.IsHasProperty(EFFECT_FLAG_CLIENT_HINT));
  // The first call passes the turn to the opponent and the second brings mine back, where the lock
  // has to be gone.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSummon(held));
}

TEST(LavaAndEquippingMonsters, ItBurnsItsControllerInTheirStandbyPhase) {
  Board board;
  Card lava = board.Place(opponent, LOCATION_MZONE, kLava, {.owner = me});
  board.EndTurn().Forced(lava).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.EndTurn().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // Control changes after my Standby Phase has passed. The next turn is the opponent's and burns
  // nobody; the one after is mine and takes me from 8000 to 7000.
  board.Do(me, [&](const Call&) { Duel::GetControl(lava, me); }).Resolve();
  board.EndTurn().Resolve();
  board.EndTurn().Forced(lava).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7000);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(LavaAndEquippingMonsters, TheEquipperTakesOnlyAFaceUpDragonNormalMonsterOfYours) {
  const std::pair<Plain, bool> cases[] = {
      {kDragon, true},
      {{.type = TYPE_MONSTER | TYPE_EFFECT, .race = RACE_DRAGON}, false},
      {{.type = TYPE_MONSTER | TYPE_NORMAL, .race = RACE_WARRIOR}, false},
  };
  for (const auto& [plain, offered] : cases) {
    Board board;
    Card equipper = board.Place(me, LOCATION_HAND, kEquipper);
    board.Place(me, LOCATION_MZONE, plain);
    // This face-down Dragon and the opponent's face-up one are present in every case. If either
    // counted as a target, the two false rows would fail.
    board.Place(me, LOCATION_MZONE, kDragon, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE, kDragon);
    EXPECT_EQ(board.CanActivate(equipper), offered);
  }
}

TEST(LavaAndEquippingMonsters, TheEquipperNeedsASpellAndTrapZone) {
  Board board;
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // The dragon is a valid target, so the refusal can come only from the five occupied zones.
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(equipper));
  (void)dragon;
}

TEST(LavaAndEquippingMonsters, TheEquippedDragonPiercesAndTheEquipperDiesInItsPlace) {
  Board board;
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  // The opponent's full zones must not matter, because the equipper goes to its controller's side.
  board.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(equipper).Choose(dragon).Resolve();
  EXPECT_EQ(equipper.GetEquipTarget(), dragon);
  // Only the dragon still holds one of the 5 zones; the equipper has given up its own.
  EXPECT_EQ(Duel::GetLocationCount(me, LOCATION_MZONE), 4);
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 500}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(dragon, wall).Resolve();
  // Piercing deals the attack above the wall's defense: 2000 - 500 = 1500.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1500);
  board.Destroy(opponent, dragon).Resolve();
  EXPECT_TRUE(dragon.IsOnField() && equipper.IsLocation(LOCATION_GRAVE));
  // The equipper was spent on the first destruction, so nothing takes the dragon's place now.
  board.Destroy(opponent, dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
}

TEST(LavaAndEquippingMonsters, TheEquipperGoesToTheGraveyardWhenItsTargetChanged) {
  enum Change { kFaceDown, kControl, kLeft };
  for (Change change : {kFaceDown, kControl, kLeft}) {
    Board board;
    Card equipper = board.Place(me, LOCATION_HAND, kEquipper);
    Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
    // Meanwhile acts after activation and before resolution, so the target is valid when chosen
    // and wrong when the equip is tried.
    board.Activate(equipper)
        .Choose(dragon)
        .Meanwhile([&] {
          if (change == kFaceDown) Duel::ChangePosition(dragon, POS_FACEDOWN_DEFENSE);
          if (change == kControl) Duel::GetControl(dragon, opponent);
          if (change == kLeft) Duel::SendtoHand(dragon, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_TRUE(equipper.IsLocation(LOCATION_GRAVE)) << change;
    // The equipper came straight from the hand, so it was never equipped on the way.
    EXPECT_TRUE(equipper.IsPreviousLocation(LOCATION_HAND)) << change;
  }
}

TEST(LavaAndEquippingMonsters, TheEquipperGoesToTheGraveyardWithoutAZoneLeft) {
  Board board;
  Card equipper = board.Place(me, LOCATION_HAND, kEquipper);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // One zone is free at activation, which makes the play legal, and the card placed in between
  // takes it.
  board.Activate(equipper)
      .Choose(dragon)
      .Meanwhile([&] { board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(equipper.IsLocation(LOCATION_GRAVE));
}

TEST(LavaAndEquippingMonsters, TheEquipperTurnedFaceDownStays) {
  Board board;
  Card equipper = board.Place(me, LOCATION_MZONE, kEquipper);
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  board.Activate(equipper)
      .Choose(dragon)
      .Meanwhile([&] { Duel::ChangePosition(equipper, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(equipper.IsLocation(LOCATION_MZONE) && equipper.IsFacedown());
}

}  // namespace
