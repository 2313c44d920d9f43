#include "board.h"

namespace {

constexpr Passcode kBattleBonus = 10012614, kTokenGuard = 14342283, kPlantField = 14730606,
                   kFairyAvenger = 1965724, kNamedFairy = 27288416, kRichWall = 12021072,
                   kPlainShield = 20065549, kDefenseWall = 20920083, kRitualGuard = 25796442,
                   kSeaShield = 18605135;

Card Faceup(Board& board, Player player, Passcode code) {
  return board.Place(player, LOCATION_SZONE, code, {.position = POS_FACEUP});
}

TEST(ContinuousGuards, TheBonusHoldsOnlyInItsControllersBattlePhase) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_HAND, kBattleBonus)).Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(mine.GetAttack(), 1200);
  EXPECT_EQ(theirs.GetAttack(), 1000);
  board.EndTurn().Resolve();
  board.ToBattlePhase().Resolve();
  EXPECT_EQ(mine.GetAttack(), 1000);
}

TEST(ContinuousGuards, AttackPositionTokensOfBothSidesGainAndSurviveBattle) {
  Board board;
  Card token = board.Place(me, LOCATION_MZONE, {.type = TYPE_TOKEN});
  Card guard_token = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_TOKEN});
  Card defending =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_TOKEN}, {.position = POS_FACEUP_DEFENSE});
  Card plain = board.Place(me, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_SZONE, kTokenGuard)).Resolve();
  EXPECT_EQ(token.GetAttack(), 2000);
  EXPECT_EQ(guard_token.GetAttack(), 2000);
  EXPECT_EQ(defending.GetAttack(), 1000);
  EXPECT_EQ(plain.GetAttack(), 1000);
  Duel::ChangePosition(defending, POS_FACEUP_ATTACK);
  EXPECT_EQ(defending.GetAttack(), 2000);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 2500});
  board.Attack(mine, guard_token).Resolve();
  EXPECT_TRUE(guard_token.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Attack(strong, token).Resolve();
  EXPECT_TRUE(token.IsLocation(LOCATION_MZONE));
}

TEST(ContinuousGuards, ADefendingTokenIsDestroyedByBattle) {
  Board board;
  Card token =
      board.Place(me, LOCATION_MZONE, {.type = TYPE_TOKEN}, {.position = POS_FACEUP_DEFENSE});
  Faceup(board, me, kTokenGuard);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.EndTurn().Resolve();
  board.Attack(attacker, token).Resolve();
  EXPECT_FALSE(token.IsOnField());
}

TEST(ContinuousGuards, TheOpponentsMonstersArePlantsInYourTurnOnly) {
  Board board;
  Faceup(board, me, kPlantField);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card mine = board.Place(me, LOCATION_MZONE);
  EXPECT_TRUE(theirs.IsRace(RACE_PLANT));
  EXPECT_FALSE(mine.IsRace(RACE_PLANT));
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsRace(RACE_WARRIOR));
}

TEST(ContinuousGuards, DestroyedFaceUpByTheOpponentItDraws) {
  struct Case {
    Player by;
    bool faceup;
    bool destroyed;
    int drawn;
  };
  for (Case c : {Case{opponent, true, true, 1}, Case{me, true, true, 0},
                 Case{opponent, false, true, 0}, Case{opponent, true, false, 0}}) {
    SCOPED_TRACE(c.drawn);
    Board board;
    Card spell =
        c.faceup ? Faceup(board, me, kPlantField) : board.Place(me, LOCATION_SZONE, kPlantField);
    int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
    if (c.destroyed) {
      board.Destroy(c.by, spell).Resolve();
    } else {
      board.Do(c.by, [spell](const Call&) { Duel::SendtoGrave(spell, REASON_EFFECT); }).Resolve();
    }
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand + c.drawn);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 0);
  }
}

TEST(ContinuousGuards, AFallenFairySetsTheNamedFairysAttackForTheTurn) {
  Board board;
  Faceup(board, me, kFairyAvenger);
  Card named = board.Place(me, LOCATION_MZONE, kNamedFairy);
  Card fairy = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  Card second = board.Place(me, LOCATION_MZONE, {.race = RACE_FAIRY});
  EXPECT_EQ(named.GetAttack(), 200);
  board.Destroy(opponent, fairy).Resolve();
  EXPECT_EQ(named.GetAttack(), 3000);
  Card later = board.Place(me, LOCATION_MZONE, kNamedFairy);
  EXPECT_EQ(later.GetAttack(), 3000);
  board.Destroy(opponent, second).Resolve();
  EXPECT_EQ(named.GetAttack(), 3000);
  board.EndTurn().Resolve();
  EXPECT_EQ(named.GetAttack(), 200);
}

TEST(ContinuousGuards, OnlyAFaceUpFairyOfYoursBesideTheNamedOneCounts) {
  struct Case {
    Player owner;
    Position position;
    bool named;
  };
  for (Case c : {Case{opponent, POS_FACEUP_ATTACK, true}, Case{me, POS_FACEDOWN_DEFENSE, true},
                 Case{me, POS_FACEUP_ATTACK, false}}) {
    Board board;
    Faceup(board, me, kFairyAvenger);
    Card named = board.Place(me, LOCATION_MZONE, kNamedFairy,
                             {.position = c.named ? POS_FACEUP_ATTACK : POS_FACEDOWN_DEFENSE});
    Card fairy =
        board.Place(c.owner, LOCATION_MZONE, {.race = RACE_FAIRY}, {.position = c.position});
    board.Destroy(opponent, fairy).Resolve();
    Duel::ChangePosition(named, POS_FACEUP_ATTACK);
    EXPECT_EQ(named.GetAttack(), 200);
  }
}

TEST(ContinuousGuards, EachOpposingSummonGivesThreeHundredOnce) {
  Board board({.turn_player = opponent});
  Faceup(board, me, kRichWall);
  board.Summon(board.Place(opponent, LOCATION_HAND)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8300);
  Card flipped = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Reposition(flipped).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8600);
  Group two = Group(board.Place(opponent, LOCATION_HAND)) + board.Place(opponent, LOCATION_HAND);
  board.Do(opponent, [two](const Call&) { Duel::SpecialSummon(two, opponent); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8900);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(ContinuousGuards, YourOwnSummonsGiveNothing) {
  Board board;
  Faceup(board, me, kRichWall);
  board.Summon(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(ContinuousGuards, TenThousandLifePointsKeepYourMonstersFromBattle) {
  for (auto [lp, survives] : {std::pair(10000, true), {9999, false}}) {
    Board board;
    Faceup(board, me, kRichWall);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    Duel::SetLP(me, lp);
    board.EndTurn().Resolve();
    board.Attack(attacker, mine).Resolve();
    EXPECT_EQ(mine.IsOnField(), survives);
  }
}

TEST(ContinuousGuards, MonstersWithoutEffectsIgnoreSpellsOfBothPlayers) {
  for (auto [type, spared] :
       {std::pair(TYPE_NORMAL, true), {TYPE_TOKEN, true}, {TYPE_EFFECT, false}}) {
    for (Player by : BOTH_PLAYERS) {
      Board board;
      Faceup(board, me, kPlainShield);
      Group monsters = Group(board.Place(me, LOCATION_MZONE, {.type = type})) +
                       board.Place(opponent, LOCATION_MZONE, {.type = type});
      board.Destroy(by, monsters).Resolve();
      for (Card monster : monsters) EXPECT_EQ(monster.IsOnField(), spared);
    }
  }
  Board board;
  Faceup(board, me, kPlainShield);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board
      .Do(
          me, [monster](const Call&) { Duel::Destroy(monster, REASON_EFFECT); }, TYPE_TRAP)
      .Resolve();
  EXPECT_FALSE(monster.IsOnField());
}

TEST(ContinuousGuards, TwoFaceUpDefendersShieldEveryDefender) {
  for (int faceup : {1, 2}) {
    Board board;
    Faceup(board, me, kDefenseWall);
    Group defenders = board.Fill(me, LOCATION_MZONE, faceup, {}, {.position = POS_FACEUP_DEFENSE});
    Card facedown = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    Card attacking = board.Place(me, LOCATION_MZONE);
    board.Destroy(opponent, Group(facedown) + attacking + defenders).Resolve();
    EXPECT_EQ(facedown.IsOnField(), faceup == 2);
    EXPECT_EQ(defenders.GetFirst().IsOnField(), faceup == 2);
    EXPECT_FALSE(attacking.IsOnField());
  }
}

TEST(ContinuousGuards, DefendersCanBeTargetedAndDestroyedByTheirController) {
  Board board;
  Faceup(board, me, kDefenseWall);
  Group defenders = board.Fill(me, LOCATION_MZONE, 2, {}, {.position = POS_FACEUP_DEFENSE});
  Card target = defenders.GetFirst();
  bool mine = false, theirs = true;
  board.Do(me, [&](const Call& call) { mine = target.IsCanBeEffectTarget(call.e); }).Resolve();
  board.Do(opponent, [&](const Call& call) { theirs = target.IsCanBeEffectTarget(call.e); })
      .Resolve();
  EXPECT_TRUE(mine);
  EXPECT_FALSE(theirs);
  board.Destroy(me, target).Resolve();
  EXPECT_FALSE(target.IsOnField());
}

TEST(ContinuousGuards, AnotherSpellOrTrapMayBeDestroyedInstead) {
  Board board;
  Card wall = Faceup(board, me, kDefenseWall);
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card spare = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card field = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Destroy(opponent, wall).By(me).Yes().Offering({other, spare}).Choose({other}).Resolve();
  EXPECT_TRUE(wall.IsOnField());
  EXPECT_FALSE(other.IsOnField());
  board.Destroy(opponent, wall).By(me).Yes().Resolve();
  EXPECT_FALSE(spare.IsOnField());
  EXPECT_TRUE(field.IsOnField());
  board.Destroy(opponent, wall).Resolve();
  EXPECT_FALSE(wall.IsOnField());
}

TEST(ContinuousGuards, TheReplacementMayBeRefused) {
  Board board;
  Card wall = Faceup(board, me, kDefenseWall);
  Card other = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Destroy(opponent, wall).By(me).No().Resolve();
  EXPECT_FALSE(wall.IsOnField());
  EXPECT_TRUE(other.IsOnField());
}

TEST(ContinuousGuards, RitualMonstersAreSparedBattleDamageAndMonsterEffects) {
  Board board;
  Faceup(board, me, kRitualGuard);
  Card ritual = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL | TYPE_EFFECT});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  bool own_monster = true, own_spell = false;
  board
      .Do(
          me, [&](const Call& call) { own_monster = ritual.IsCanBeEffectTarget(call.e); },
          TYPE_MONSTER | TYPE_EFFECT)
      .Resolve();
  board.Do(me, [&](const Call& call) { own_spell = ritual.IsCanBeEffectTarget(call.e); }).Resolve();
  EXPECT_FALSE(own_monster);
  EXPECT_TRUE(own_spell);
  board
      .Do(
          opponent, [ritual](const Call&) { Duel::Destroy(ritual, REASON_EFFECT); },
          TYPE_MONSTER | TYPE_EFFECT)
      .Resolve();
  EXPECT_TRUE(ritual.IsOnField());
  board.EndTurn().Resolve();
  board.Attack(attacker, ritual).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_FALSE(ritual.IsOnField());
}

TEST(ContinuousGuards, OtherMonstersTakeTheirBattleDamage) {
  Board board;
  Faceup(board, me, kRitualGuard);
  Card plain = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.EndTurn().Resolve();
  board.Attack(attacker, plain).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

TEST(ContinuousGuards, TheSeaShieldNeedsTheSeaAndGoesWithIt) {
  Board board;
  Card shield = board.Place(me, LOCATION_HAND, kSeaShield);
  EXPECT_FALSE(board.CanActivate(shield));
  Card sea = board.Place(me, LOCATION_FZONE, CARD_UMI);
  board.Activate(shield).Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card mine = board.Place(me, LOCATION_MZONE);
  board.EndTurn().Resolve();
  board.Attack(attacker, mine).Resolve();
  board.Attack(board.Place(opponent, LOCATION_MZONE, {.attack = 500})).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Destroy(me, sea).Resolve();
  EXPECT_FALSE(shield.IsOnField());
}

}  // namespace
