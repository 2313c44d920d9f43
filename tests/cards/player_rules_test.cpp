#include "board.h"

namespace {

constexpr Passcode kLastStand = 28566710;

TEST(PlayerRules, YouTakeNoDamageUntilTheNextTurnEnds) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 21879581);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO});
  auto burn = [](const Call&) {
    for (Player player : BOTH_PLAYERS) Duel::Damage(player, 500, REASON_EFFECT);
  };
  board.Activate(trap).Resolve();
  board.EndTurn().Resolve();
  board.Do(opponent, burn).Resolve();
  board.Attack(attacker).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.EndTurn().Resolve();
  board.Do(opponent, burn).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(PlayerRules, SynchroAndXyzAreLockedThroughTheOpponentsNextTurn) {
  for (Player turn_player : {me, opponent}) {
    Board board({.turn_player = turn_player});
    Card spell = board.Place(me, LOCATION_SZONE, 22888900);
    Card synchro = board.Place(me, LOCATION_MZONE, {.type = TYPE_SYNCHRO | TYPE_EFFECT});
    Card xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
    EXPECT_FALSE(board.CanActivate(spell));
    Card tributed =
        board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.summoned = SUMMON_TYPE_TRIBUTE});
    Card waiting = board.Place(me, LOCATION_EXTRA, {.type = TYPE_FUSION});
    board.Activate(spell).Resolve();
    EXPECT_FALSE(tributed.IsDisabled());
    for (Player player : BOTH_PLAYERS) {
      for (SummonType type :
           {SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ, SUMMON_TYPE_FUSION, SUMMON_TYPE_RITUAL}) {
        EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(player, waiting, {.type = type}),
                  type == SUMMON_TYPE_FUSION || type == SUMMON_TYPE_RITUAL);
      }
    }
    for (int turns = turn_player == me ? 2 : 3; turns > 0; --turns) {
      for (Card locked : {synchro, xyz}) EXPECT_TRUE(locked.IsDisabled() && !locked.CanAttack());
      board.EndTurn().Resolve();
    }
    EXPECT_TRUE(!xyz.IsDisabled() && xyz.CanAttack());
  }
}

TEST(PlayerRules, TheNextStandbyPhaseToBeginIsSkipped) {
  for (Phase activated_in : {PHASE_END, PHASE_STANDBY}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, 23471572);
    std::vector<int> played;
    DuelWatcher(trap, EVENT_PHASE_START + PHASE_STANDBY)
        .SetOperation([&] {
          if (Duel::IsTurnPlayer(me)) played.push_back(Duel::GetTurnCount());
        })
        .RegisterFor(me);
    board.EndTurn().RespondWhen([=] { return Duel::IsPhase(activated_in); }, trap).Resolve();
    while (Duel::GetTurnCount() < 8) board.EndTurn().Resolve();
    EXPECT_EQ(played, (std::vector{activated_in == PHASE_END ? 6 : 4, 8}));
  }
}

TEST(PlayerRules, ABanishedNameIsLockedForBothPlayersForGood) {
  constexpr Passcode kSkip = 23471572;
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 28493337);
  Card mine = board.Place(me, LOCATION_SZONE, kSkip);
  Card theirs = board.Place(opponent, LOCATION_SZONE, kSkip);
  Card other = board.PlaceQuick(opponent);
  EXPECT_FALSE(board.CanActivate(trap));
  Card banished = board.Place(me, LOCATION_HAND, kSkip);
  board.Place(me, LOCATION_HAND);
  board.Activate(trap).Choose(banished).Resolve();
  EXPECT_TRUE(banished.IsLocation(LOCATION_REMOVED));
  for (int turn = 0; turn < 2; ++turn) board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(mine));
  EXPECT_FALSE(board.CanActivate(theirs));
  EXPECT_TRUE(board.CanActivate(other));
}

TEST(PlayerRules, TheNameLockIsNeitherCopiedNorPaidWithItself) {
  Board board;
  Card trap = board.Place(me, LOCATION_HAND, 28493337);
  board.Affect(trap, EFFECT_TRAP_ACT_IN_HAND);
  EXPECT_FALSE(board.CanActivate(trap));
  Card spent = board.Place(me, LOCATION_GRAVE, 28493337);
  board.Do(me, [&](const Call&) { EXPECT_FALSE(spent.CheckActivateEffect({.ignore_cost = true})); })
      .Resolve();
}

TEST(PlayerRules, TheLastBattleDecidesTheDuel) {
  struct Case {
    int challenger;  // its ATK; negative for none in the Deck
    Player winner;
  };
  for (Case test : {Case{3000, opponent}, {500, me}, {1000, PLAYER_NONE}, {-1, me}}) {
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kLastStand);
    Card spared = board.Place(me, LOCATION_MZONE);
    Group swept = Group::FromCards({board.Place(me, LOCATION_MZONE), board.Place(me, LOCATION_HAND),
                                    board.Place(opponent, LOCATION_MZONE),
                                    board.Place(opponent, LOCATION_HAND), trap});
    if (test.challenger >= 0) board.Place(opponent, LOCATION_DECK, {.attack = test.challenger});
    EXPECT_FALSE(board.CanActivate(trap));
    Duel::SetLP(me, 1001);
    EXPECT_FALSE(board.CanActivate(trap));
    Duel::SetLP(me, 1000);
    board.Activate(trap).Choose(spared).Resolve();
    for (Card card : swept) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    EXPECT_EQ(Duel::GetLP(me), 1000);
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_FALSE(board.Winner());
    board.EndTurn().Resolve();
    EXPECT_EQ(board.Winner(), test.winner) << test.challenger;
  }
}

TEST(PlayerRules, ALastBattleInTheEndPhaseThatBothSurviveIsADraw) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kLastStand);
  board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_DECK);
  Duel::SetLP(me, 1000);
  board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_END); }, trap).Resolve();
  if (!board.Winner()) board.EndTurn().Resolve();
  EXPECT_EQ(board.Winner(), PLAYER_NONE);
}

TEST(PlayerRules, TheEndOfTheBattlePhaseLeadsStraightToTheEndPhase) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, 29185231);
  board.Attack(board.Place(opponent, LOCATION_MZONE)).NeverOffering(trap).Resolve();
  board.ToMainPhase2().Respond(trap).Resolve();
  EXPECT_TRUE(Duel::IsMainPhase(me));
  board.EndTurn().Resolve();
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(Duel::IsMainPhase2(opponent));
}

}  // namespace
