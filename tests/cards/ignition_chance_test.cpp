/*
 * Fixes the results of dice and coin throws through Rig, lets monsters throw them on a simulated
 * board, and checks what each result does to the field, the hands and later activations. Meanwhile
 * changes the field between activation and resolution, and Inspect looks at the pending chain at
 * that point. The rig must be set before Resolve, because the throw is made while the effect
 * resolves.
 */
#include "board.h"

namespace {

// Each row gains 100 ATK and DEF per pip, and equal dice add a bonus: a pair of 2s protects, a
// pair of 3s draws, a pair of 5s allows direct attacks, and three 6s do all of it. The pair in 2,
// 6, 2 counts though it is not adjacent, beside a gain of 100 * 10 = 1000.
TEST(IgnitionChance, PairsAndTriplesAddToTheGain) {
  struct Case {
    int a, b, c;
    bool guarded, draws, direct;
  };
  for (auto [a, b, c, guarded, draws, direct] : {Case{1, 2, 5, false, false, false},
                                                 {2, 6, 2, true, false, false},
                                                 {3, 3, 6, false, true, false},
                                                 {1, 5, 5, false, false, true},
                                                 {6, 6, 6, true, true, true}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 15744417);
    // With a monster opposite, a direct attack is possible only through the effect, so the flag
    // can tell the rows apart.
    board.Place(opponent, LOCATION_MZONE);
    board.Rig({a, b, c});
    board.Activate(monster).Resolve();
    EXPECT_FALSE(board.CanActivate(monster));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), draws ? 2 : 0);
    EXPECT_EQ(monster.GetAttackableTarget().direct, direct);
    // The direct attack ends with this turn, while the gain and the protection must reach into the
    // opponent's turn.
    board.EndTurn().Resolve();
    EXPECT_FALSE(monster.IsHasEffect(EFFECT_DIRECT_ATTACK));
    EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack() + 100 * (a + b + c));
    EXPECT_EQ(monster.GetDefense(), monster.GetTextDefense() + 100 * (a + b + c));
    board.Destroy(opponent, monster).Resolve();
    EXPECT_EQ(monster.IsOnField(), guarded);
    // A guarded monster is still on the field and shows the gain running out with this second
    // turn; in the other rows it has already left.
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack());
  }
}

// Turned face-down before the dice are rolled, it still draws, but gains nothing that would stay
// once it is flipped.
TEST(IgnitionChance, TheTripleTurnedFaceDownFirstOnlyDraws) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 15744417);
  board.Place(opponent, LOCATION_MZONE);
  board.Rig({6, 6, 6});
  board.Activate(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  // Flipping it up again shows whether anything was stored on it while it was face-down.
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack());
  EXPECT_EQ(monster.GetDefense(), monster.GetTextDefense());
  EXPECT_FALSE(monster.GetAttackableTarget().direct);
  board.Destroy(opponent, monster).Resolve();
  EXPECT_FALSE(monster.IsOnField());
}

// Whether it is still on the field is not asked: one that left and came back face-up before the
// dice are rolled gains all the same, one back in the hand only draws.
TEST(IgnitionChance, TheTripleThatLeftAndCameBackGainsAllTheSame) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 15744417);
  board.Place(opponent, LOCATION_MZONE);
  board.Rig({6, 6, 6});
  board.Activate(monster)
      .Meanwhile([&] {
        Duel::SendtoHand(monster, REASON_EFFECT);
        Duel::SpecialSummon(monster, me);
      })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  EXPECT_EQ(monster.GetAttack(), monster.GetTextAttack() + 1800);
  EXPECT_TRUE(monster.GetAttackableTarget().direct);

  // No monster stands opposite here, so the effects themselves are looked up instead of an attack
  // target.
  Board left;
  Card returned = left.Place(me, LOCATION_MZONE, 15744417);
  left.Rig({6, 6, 6});
  left.Activate(returned).Meanwhile([&] { Duel::SendtoHand(returned, REASON_EFFECT); }).Resolve();
  // Two drawn cards and the returned monster make three.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  EXPECT_FALSE(returned.IsHasEffect(EFFECT_UPDATE_ATTACK) ||
               returned.IsHasEffect(EFFECT_DIRECT_ATTACK));
}

// Its own player throws, as declared, and as many dice or coins as declared.
TEST(IgnitionChance, ItsOwnPlayerThrows) {
  struct Case {
    Passcode code;
    std::initializer_list<int> results;
  };
  for (auto [code, results] : {Case{15744417, {1, 2, 5}},
                               {17530001, {4}},
                               {2196767, {COIN_HEADS, COIN_HEADS, COIN_TAILS}},
                               {25551951, {COIN_TAILS, COIN_TAILS, COIN_TAILS}}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, code);
    board.Place(opponent, LOCATION_MZONE);
    std::vector<Player> throwers;
    // The rows mix dice and coins, so both events are watched.
    for (EventCode event : {EVENT_TOSS_COIN, EVENT_TOSS_DICE}) {
      DuelWatcher(monster, event)
          .SetOperation([&throwers](const Call& call) { throwers.push_back(call.ep); })
          .RegisterFor(me);
    }
    board.Rig(results);
    board.Activate(monster)
        .Inspect([&] {
          std::optional<OperationInfo> toss = Duel::GetOperationInfo(1, CATEGORY_DICE);
          if (!toss) toss = Duel::GetOperationInfo(1, CATEGORY_COIN);
          ASSERT_TRUE(toss.has_value()) << code;
          EXPECT_EQ(toss->player, me) << code;
          EXPECT_EQ(toss->param, std::ssize(results)) << code;
        })
        .Resolve();
    // Three dice thrown together raise one event, so one entry is expected, not three.
    ASSERT_EQ(throwers.size(), 1) << code;
    EXPECT_EQ(throwers[0], me) << code;
  }
}

TEST(IgnitionChance, TheRolledLevelIsLockedWhileTheRollerStays) {
  Board board;
  Card roller = board.Place(me, LOCATION_MZONE, 17530001);
  Card four = board.Place(me, LOCATION_HAND);
  Card three = board.Place(me, LOCATION_HAND, {.level = 3});
  // A Level 4 monster in the opponent's Graveyard shows that the lock covers Special Summons and
  // the other player too.
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Rig({4});
  board.Activate(roller).Resolve();
  EXPECT_FALSE(board.CanActivate(roller));
  // Negating the roller does not lift the lock; its leaving the field, further down, does.
  board.Affect(roller, EFFECT_DISABLE);
  board.Settle().Resolve();
  EXPECT_FALSE(board.CanSummon(four));
  EXPECT_TRUE(board.CanSummon(three));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(opponent, theirs));
  board.Destroy(opponent, roller).Resolve();
  EXPECT_TRUE(board.CanSummon(four));
}

TEST(IgnitionChance, ARollerTurnedFacedownLocksNothing) {
  Board board;
  Card roller = board.Place(me, LOCATION_MZONE, 17530001);
  Card four = board.Place(me, LOCATION_HAND);
  board.Rig({4});
  board.Activate(roller)
      .Meanwhile([&] { Duel::ChangePosition(roller, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, roller, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(board.CanSummon(four));
}

TEST(IgnitionChance, EachNumberOfHeadsHasItsOwnVictims) {
  for (int heads : {0, 1, 2, 3}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 2196767);
    board.Fill(me, LOCATION_HAND, 2);
    board.Fill(opponent, LOCATION_HAND, 2);
    board.Fill(opponent, LOCATION_MZONE, 2, {}, {.position = POS_FACEDOWN_DEFENSE});
    Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
    // As many comparisons are true as there are heads: 2 gives true, true, false.
    board.Rig({heads > 0, heads > 1, heads > 2});
    // One head is the case that asks for a choice, and the monster that threw may itself be
    // picked.
    Play play = board.Activate(monster);
    (heads == 1 ? play.Choose(monster) : play).Resolve();
    EXPECT_TRUE(spell.IsOnField());
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), heads == 0 ? 0 : 2);
    EXPECT_EQ(monster.IsReason(REASON_DESTROY), heads == 1);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), heads == 2 ? 1 : 2);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_MZONE), heads == 3 ? 0 : 2);
    // After one head the monster has destroyed itself, so the turn limit is checked in the other
    // rows.
    if (heads != 1) {
      EXPECT_FALSE(board.CanActivate(monster));
    }
  }
}

TEST(IgnitionChance, TwoHeadsDestroyATargetThatIsStillTheOpponents) {
  struct Case {
    int heads;
    bool taken, destroyed;
  };
  // Two heads are enough and one is not; in the last row three do nothing, because the target
  // changed sides before the effect resolved.
  for (Case test : {Case{1, false, false}, {2, false, true}, {3, true, false}}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 25551951);
    Card target = board.Place(opponent, LOCATION_MZONE);
    board.Rig({test.heads > 0, test.heads > 1, test.heads > 2});
    board.Activate(monster)
        .Meanwhile([&] {
          if (test.taken) Duel::GetControl(target, me);
        })
        .Resolve();
    EXPECT_EQ(target.IsReason(REASON_DESTROY), test.destroyed);
    // A fresh target ensures that the refusal comes from the turn limit, not from an empty field.
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(monster));
  }
}

}  // namespace
