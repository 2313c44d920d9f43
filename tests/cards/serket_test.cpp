#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSerket = 23804920;

TEST(Serket, ItFusesASerketWithAMonsterOf2500OrLessAtk) {
  for (auto [attack, offered] : {std::pair(2500, true), {2501, false}}) {
    Board board;
    Card serket = board.Place(me, LOCATION_EXTRA, kSerket);
    Group pool = board.Place(me, LOCATION_HAND, {.setcodes = {SET_SERKET}, .attack = 3000}) +
                 board.Place(me, LOCATION_HAND, {.attack = attack});
    EXPECT_EQ(serket.CheckFusionMaterial(pool, {}), offered) << attack;
  }
}

// It banishes a face-up monster of the opponent's, from the field or the Graveyard, and gains half
// its original ATK as read before the banishment; once per turn, shared with the battle clone.
TEST(Serket, ItBanishesAndGainsHalfTheOriginalAtk) {
  Board board;
  Card serket = board.Place(me, LOCATION_EXTRA, kSerket);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card grave = board.Place(opponent, LOCATION_GRAVE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_GRAVE, Plain{});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Do(me, [&](const Call&) { monster.UpdateAttack(500); }).Resolve();
  board.SummonByEffect(serket, {.ignore_conditions = true})
      .Trigger(serket)
      .Offering({monster, grave})
      .Choose({monster})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(serket.GetAttack(), 2500 + 1500);
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(serket, target).NeverOffering(serket).Resolve();
  board.Do(opponent, [&](const Call& call) { serket.NegateEffects(call.Handler()); }).Resolve();
  EXPECT_EQ(serket.GetAttack(), 2500 + 1500);
}

TEST(Serket, ItBanishesAsItBattlesAndGainsNothingIfNotBanished) {
  Board board;
  Card serket = board.Place(me, LOCATION_MZONE, kSerket);
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1000, .defense = 3000},
                              {.position = POS_FACEUP_DEFENSE});
  Card other = board.Place(opponent, LOCATION_GRAVE, {.attack = 2000});
  board.Attack(serket, defender)
      .Trigger(serket)
      .Offering({defender, other})
      .Choose({other})
      .Meanwhile([&] { Duel::Remove(other, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(serket.GetAttack(), 2500);
}

// Summoned in the middle of an effect that goes on, it still answers once that effect is done.
TEST(Serket, ItAnswersASummonAmidAnEffect) {
  Board board;
  Card serket = board.Place(me, LOCATION_EXTRA, kSerket);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card after = board.Place(me, LOCATION_HAND);
  board.SummonAmidEffect(serket, after, {.ignore_conditions = true})
      .Trigger(serket)
      .Choose({monster})
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
}

// Turned face-down before its effect resolves, it banishes and gains nothing, even once face-up.
TEST(Serket, ItGainsNothingOnceFaceDown) {
  Board board;
  Card serket = board.Place(me, LOCATION_EXTRA, kSerket);
  Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.SummonByEffect(serket, {.ignore_conditions = true})
      .Trigger(serket)
      .Choose({monster})
      .Meanwhile([&] { Duel::ChangePosition(serket, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
  Duel::ChangePosition(serket, POS_FACEUP_ATTACK);
  EXPECT_EQ(serket.GetAttack(), 2500);
}

// Taken by the opponent before its effect resolves, it is still the card the link holds and gains;
// banished and returned, it is a new card: the target is banished all the same, with no gain.
TEST(Serket, ItGainsOnlyWhileTheLinkStillHoldsIt) {
  struct Case {
    WhileItWaits befalls;
    int attack;
  };
  for (Case row : {Case{kTaken, 2500 + 1500}, {kBanishedAndReturned, 2500}}) {
    SCOPED_TRACE(row.befalls.what);
    Board board;
    Card serket = board.Place(me, LOCATION_EXTRA, kSerket);
    Card monster = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    board.SummonByEffect(serket, {.ignore_conditions = true})
        .Trigger(serket)
        .Choose({monster})
        .Meanwhile([&] { row.befalls.befalls(serket); })
        .Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(serket.GetAttack(), row.attack);
  }
}

// A banished face-up monster of Level 10 or more, on either side, gives it a second attack.
TEST(Serket, ItAttacksTwiceWhileALevel10MonsterIsBanished) {
  for (auto [level, position, attacks] :
       {std::tuple(10, POS_FACEUP, 2), {9, POS_FACEUP, 1}, {10, POS_FACEDOWN, 1}}) {
    Board board;
    Card serket = board.Place(me, LOCATION_MZONE, kSerket);
    board.Place(opponent, LOCATION_REMOVED, {.level = level}, {.position = position});
    board.Attack(serket).Resolve();
    EXPECT_EQ(board.CanAttack(serket), attacks == 2) << level;
  }
}

}  // namespace
