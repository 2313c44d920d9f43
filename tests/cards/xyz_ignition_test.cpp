#include "while_it_waits.h"
#include "xyz_fixture.h"

namespace {

constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};

TEST(XyzIgnition, EachIsSummonedOnlyWithItsMaterials) {
  const XyzRecipe recipes[] = {{10000030, 6, 2, RACE_SPELLCASTER},
                               {11398059, 4, 2},
                               {1249315, 2, 2},
                               {12533811, 1, 3},
                               {13183454, 5, 2, RACE_WINGEDBEAST},
                               {14306092, 3, 3},
                               {15561463, 6, 2},
                               {19684740, 6, 3},
                               {28290705, 4, 2, RACE_NONE, ATTRIBUTE_EARTH},
                               {28981598, 9, 2},
                               {29510428, 5, 2},
                               {29515122, 5, 3}};
  for (const XyzRecipe& recipe : recipes) ExpectSummonedOnlyBy(recipe);
}

TEST(XyzIgnition, ABanishedHandCardBuysAMonsterForTheTurnOrARevivalForGood) {
  for (int option : {1, 2}) {
    Board board;
    Card xyz = PlaceXyz(board, 10000030);
    Card living = board.Place(opponent, LOCATION_MZONE);
    Card fallen = board.Place(opponent, LOCATION_GRAVE);
    EXPECT_FALSE(board.CanActivate(xyz));
    Card paid = board.Place(me, LOCATION_HAND);
    board.Activate(xyz)
        .Option(aux::Stringid(10000030, option))
        .Inspect([&] {
          EXPECT_EQ(Duel::GetChainInfo(1).triggering_effect.GetCategory(),
                    option == 1 ? CATEGORY_CONTROL : CATEGORY_SPECIAL_SUMMON);
          EXPECT_EQ(Duel::CheckChainTarget(1, living), option == 1);
          EXPECT_EQ(Duel::CheckChainTarget(1, fallen), option == 2);
        })
        .Resolve();
    EXPECT_TRUE(paid.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(xyz.GetOverlayCount(), 0);
    EXPECT_EQ(living.IsControler(me), option == 1);
    board.Attach(xyz);
    board.Place(me, LOCATION_HAND);
    EXPECT_FALSE(board.CanActivate(xyz));
    board.EndTurn().Resolve();
    EXPECT_TRUE(living.IsControler(opponent));
    EXPECT_EQ(fallen.IsInMainMZone(me), option == 2);
  }
}

TEST(XyzIgnition, OneReptileIsSearchedATurn) {
  Board board;
  Card xyz = PlaceXyz(board, 11398059, 2);
  board.Place(me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(xyz));
  Group reptiles = board.Fill(me, LOCATION_DECK, 2, {.race = RACE_REPTILE});
  board.Activate(xyz).ChooseAny().Choose(reptiles[0]).Resolve();
  EXPECT_TRUE(reptiles[0].IsLocation(LOCATION_HAND) && board.WasShown(reptiles[0]));
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(XyzIgnition, ACardIsShuffledBackOnlyWhenTheMonsterReachedTheHand) {
  for (CardType type : {TYPE_NORMAL, TYPE_FUSION}) {
    Board board;
    Card xyz = PlaceXyz(board, 1249315);
    Card fallen = board.Place(me, LOCATION_GRAVE, {.type = type});
    Card held = board.Place(me, LOCATION_HAND);
    Play play = board.Activate(xyz).Choose(fallen);
    (type == TYPE_NORMAL ? play.Offering({held, fallen}).Choose(fallen) : play).Resolve();
    EXPECT_TRUE(fallen.IsLocation(type == TYPE_NORMAL ? LOCATION_DECK : LOCATION_EXTRA));
    EXPECT_TRUE(held.IsLocation(LOCATION_HAND));
    board.Attach(xyz);
    board.Place(me, LOCATION_GRAVE);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
}

TEST(XyzIgnition, Level1MonstersGainADirectAttackInMainPhase1) {
  Board board;
  Card xyz = PlaceXyz(board, 12533811, 3);
  Group small = board.Fill(me, LOCATION_MZONE, 3, {.level = 1});
  board.Place(me, LOCATION_MZONE, {.level = 2});
  board.Place(opponent, LOCATION_MZONE);
  board.Activate(xyz).ChooseAny().Choose(small[0]).Resolve();
  board.Activate(xyz).ChooseAny().Offering({small[1], small[2]}).Choose(small[1]).Resolve();
  board.Attack(small[0]).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  board.ToMainPhase2().Resolve();
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(XyzIgnition, AMonsterTurnedFacedownMeanwhileGainsNothing) {
  struct Case {
    Passcode code;
    Player side;
  };
  for (auto [code, side] : {Case{12533811, me}, {13183454, opponent}}) {
    Board board;
    Card xyz = PlaceXyz(board, code);
    Card monster = board.Place(side, LOCATION_MZONE, {.level = 1});
    board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    board.Activate(xyz)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    board.ChangePosition(side, monster, POS_FACEUP_ATTACK).Resolve();
    EXPECT_FALSE(monster.GetAttackableTarget().direct) << code;
    EXPECT_EQ(monster.GetAttack(), 1000) << code;
  }
}

TEST(XyzIgnition, AttackFallsToZeroForGood) {
  Board board;
  Card xyz = PlaceXyz(board, 13183454, 2);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE, Plain{}, kSet);
  board.Activate(xyz).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(xyz));
  board.EndTurn().Resolve();
  EXPECT_EQ(monster.GetAttack(), 0);
}

TEST(XyzIgnition, CountersRaiseAttackOnlyInItsOwnBattles) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, 14306092);
  board.SpecialSummon(xyz).Choose(board.Fill(me, LOCATION_MZONE, 5, {.level = 3})).Resolve();
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(xyz).ChooseAny().Resolve();
  EXPECT_FALSE(board.CanActivate(xyz));
  board.EndTurn().Resolve();
  board.Attack(attacker, xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 700);
  board.EndTurn().Resolve();
  board.Activate(xyz).ChooseAny().Resolve();
  EXPECT_EQ(xyz.GetAttack(), 1700);
  board.Attack(xyz).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7300 - 3700);
}

// Its own trigger at the start of the Damage Step gives it 2 counters, and banishes and returns it
// first or not: only while it is still in the battle do they raise its ATK.
TEST(XyzIgnition, TheCountersOfANewCardOutOfTheBattleRaiseNothing) {
  constexpr CounterKind kCounter{0x2e};
  for (bool put_back : {false, true}) {
    SCOPED_TRACE(put_back ? "banished and returned" : "still in the battle");
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, 14306092);
    Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
    int during = 0;
    board.MovesItselfOn(
        xyz, EVENT_BATTLE_START,
        [&](const Call& call) {
          if (call.IsProbe()) return true;
          if (put_back) BanishAndReturnItself(call);
          xyz.AddCounter(kCounter, 2);
          during = xyz.GetAttack();
          return true;
        },
        /*forced=*/true);
    board.Attack(xyz, foe).Resolve();
    EXPECT_EQ(during, put_back ? 1700 : 1700 + 2000);
  }
}

TEST(XyzIgnition, MonstersAreDestroyedWhileMaterialsLast) {
  Board board;
  Card xyz = PlaceXyz(board, 15561463, 2);
  Group monsters = board.Fill(opponent, LOCATION_MZONE, 3, {}, kSet);
  board.Activate(xyz).ChooseAny().Choose(monsters[0]).Resolve();
  board.Activate(xyz).Choose(monsters[1]).Resolve();
  EXPECT_EQ(monsters.FilterCount(&Card::IsOnField), 1);
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(XyzIgnition, TheFieldIsClearedAndOnlyItsPlayerMayRespond) {
  Board board;
  Card xyz = PlaceXyz(board, 19684740);
  Card monster = board.Place(me, LOCATION_MZONE);
  Card mine = board.PlaceQuick(me);
  Card theirs = board.PlaceQuick(opponent);
  EXPECT_FALSE(board.CanActivate(xyz));
  board.Attach(xyz);
  board.Activate(xyz).NeverOffering(theirs).Resolve();
  for (Card card : {monster, mine, theirs}) EXPECT_TRUE(card.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(xyz.IsOnField());
  board.Attach(xyz);
  board.Attach(xyz);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(xyz));

  Card second = PlaceXyz(board, 19684740, 2);
  Card response = board.PlaceQuick(me);
  board.Activate(second)
      .RespondWhen([] { return Duel::GetCurrentChain() == 1; }, response)
      .Resolve();
}

TEST(XyzIgnition, MonstersOnBothSidesWeakenUnlessEarth) {
  Board board;
  Card xyz = PlaceXyz(board, 28290705);
  Card earth = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(xyz));
  Card mine = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});
  board.Activate(xyz).Resolve();
  for (Card card : {mine, theirs}) EXPECT_TRUE(card.IsAttack(500) && card.IsDefense(500));
  EXPECT_EQ(earth.GetAttack(), 1000);
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(XyzIgnition, OtherRevivedMonstersCannotBeTargetedByTheOpponent) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, 28981598);
  board.SummonByEffect(xyz).Resolve();
  board.Attach(xyz);
  Card large = board.Place(me, LOCATION_GRAVE, {.level = 9});
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Activate(xyz).ChooseAny().Offering({large, theirs}).Choose(theirs).Resolve();
  EXPECT_TRUE(theirs.IsInMainMZone(me));
  EXPECT_FALSE(CanBeTargeted(board, theirs, opponent));
  EXPECT_TRUE(CanBeTargeted(board, theirs, me));
  EXPECT_TRUE(CanBeTargeted(board, xyz, opponent));
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(xyz));
}

TEST(XyzIgnition, ALevel5MonsterIsRevivedToAFieldWithRoom) {
  for (bool full : {false, true}) {
    Board board;
    Card xyz = PlaceXyz(board, 29510428);
    Card copy = PlaceXyz(board, 29510428);
    Card fallen = board.Place(full ? opponent : me, LOCATION_GRAVE, {.level = 5});
    if (full) board.Fill(me, LOCATION_MZONE, 3);
    Play play = board.Activate(xyz);
    (full ? play : play.Option(aux::Stringid(29510428, 2))).Resolve();
    EXPECT_TRUE(fallen.IsInMainMZone(full ? opponent : me));
    board.Place(opponent, LOCATION_GRAVE, {.level = 5});
    EXPECT_FALSE(board.CanActivate(copy));
  }
}

TEST(XyzIgnition, ALostLevel5MonsterIsReplacedUnlessItsPlayerRemovedIt) {
  Board board;
  Card xyz = PlaceXyz(board, 29510428, 0);
  Group monsters = board.Fill(me, LOCATION_MZONE, 3, {.level = 5});
  Group reserves = board.Fill(me, LOCATION_DECK, 2, {.level = 5});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Destroy(me, monsters[0]).NeverOffering(xyz).Resolve();
  // Something happens after the destruction, which the trigger does not miss.
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, monsters[1], after)
      .Trigger(xyz)
      .Choose(reserves[0])
      .Option(aux::Stringid(29510428, 5))
      .Resolve();
  EXPECT_TRUE(reserves[0].IsInMainMZone(me));
  board.EndTurn().Resolve();
  board.Attack(attacker, monsters[2]).Trigger(xyz).Option(0).Resolve();
  EXPECT_TRUE(reserves[1].IsLocation(LOCATION_HAND));
}

TEST(XyzIgnition, OneLostLevel5MonsterIsReplacedATurnByName) {
  Board board;
  Card xyz = PlaceXyz(board, 29510428, 0), copy = PlaceXyz(board, 29510428, 0);
  Group monsters = board.Fill(me, LOCATION_MZONE, 3, {.level = 5});
  Group reserves = board.Fill(me, LOCATION_DECK, 2, {.level = 5});
  board.Destroy(opponent, monsters[0]).Trigger(xyz).Choose(reserves[0]).Option(0).Resolve();
  EXPECT_TRUE(reserves[0].IsLocation(LOCATION_HAND));
  board.Destroy(opponent, monsters[1]).NeverOffering(xyz).NeverOffering(copy).Resolve();
  board.EndTurn().Resolve();
  board.Destroy(opponent, monsters[2]).Trigger(copy).Option(0).Resolve();
  EXPECT_TRUE(reserves[1].IsLocation(LOCATION_HAND));
}

TEST(XyzIgnition, EachMonsterSentFromTheDeckAllowsOneDestruction) {
  for (int monsters : {0, 1, 3}) {
    Board board;
    Card xyz = PlaceXyz(board, 29515122);
    board.Fill(opponent, LOCATION_DECK, monsters);
    Group cards = board.Fill(opponent, LOCATION_MZONE, 4);
    Play play = board.Activate(xyz);
    (monsters > 0 ? play.ChooseAny().ChooseAny(monsters) : play).Resolve();
    EXPECT_EQ(cards.FilterCount(&Card::IsOnField), 4 - monsters);
    EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 3 + monsters);
    board.Attach(xyz);
    board.Fill(opponent, LOCATION_DECK, 3);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
}

}  // namespace

// What is searched, and what may come from the Deck, is declared for no player, whoever uses the
// card: here its user is the opponent.
TEST(XyzIgnition, WhatComesFromTheDeckIsDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Reptile search");
    Board board({.turn_player = opponent});
    Card xyz = PlaceXyz(board, 11398059, 2, opponent);
    board.Place(opponent, LOCATION_DECK, {.race = RACE_REPTILE});
    board.Activate(xyz)
        .ChooseAny()
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the lost Level 5 monster's replacement");
    Board board;
    Card xyz = PlaceXyz(board, 29510428, 0, opponent);
    Card lost = board.Place(opponent, LOCATION_MZONE, {.level = 5});
    Card reserve = board.Place(opponent, LOCATION_DECK, {.level = 5});
    board.Destroy(me, lost)
        .Trigger(xyz)
        .Inspect([] {
          for (Category category : {CATEGORY_TOHAND, CATEGORY_SPECIAL_SUMMON}) {
            std::optional<OperationInfo> info = Duel::GetPossibleOperationInfo(0, category);
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(std::tuple(info->count, info->player, info->places()),
                      std::tuple(1, PLAYER_0, LOCATION_DECK));
          }
        })
        .Option(0)
        .Resolve();
    EXPECT_TRUE(reserve.IsLocation(LOCATION_HAND));
  }
}
