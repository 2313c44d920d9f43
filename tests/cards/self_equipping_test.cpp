#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr CounterKind kCounter{0x1045};
constexpr Plain kInsect = {.race = RACE_INSECT};
constexpr Plain kDragon = {.type = TYPE_SYNCHRO, .race = RACE_DRAGON, .attack = 1000};

Card PlayOn(Board& board, Passcode code, Card monster) {
  Card trap = board.Place(me, LOCATION_SZONE, code);
  board.Activate(trap).Choose(monster).Resolve();
  EXPECT_EQ(trap.GetEquipTarget(), monster);
  return trap;
}

void PassTurns(Board& board, int count) {
  for (int i = 0; i < count; ++i) board.EndTurn().Resolve();
}

TEST(SelfEquipping, TheTrapStaysOnlyIfItEquipsAndThenFollowsItsMonster) {
  enum Mishap { kNone, kTargetFacedown, kEffectNegated };
  for (Passcode code : {13235258, 13317419, 2542230, 30155789}) {
    for (Mishap mishap : {kNone, kTargetFacedown, kEffectNegated}) {
      Board board;
      Card monster = board.Place(me, LOCATION_MZONE, code == 2542230 ? kDragon : kInsect);
      Card trap = board.Place(me, LOCATION_SZONE, code);
      auto interfere = [&] {
        if (mishap == kTargetFacedown) Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE);
        if (mishap == kEffectNegated) Duel::NegateEffect(1);
      };
      board.Activate(trap).Meanwhile(interfere).Resolve();
      board.Do(opponent, [&](const Call&) { Duel::GetControl(monster, opponent); }).Resolve();
      EXPECT_EQ(trap.IsOnField(), mishap == kNone) << code << " " << mishap;
    }
  }
}

TEST(SelfEquipping, TheRevivedMonsterGrowsUntilTheFieldIsSwept) {
  for (CardType type : {TYPE_NORMAL, TYPE_XYZ}) {
    Board board;
    Card monster = board.Place(opponent, LOCATION_GRAVE, {.type = type, .level = 1});
    board.Place(me, LOCATION_GRAVE, {.level = 2});
    Card bystander = board.Place(opponent, LOCATION_MZONE);
    Effect hostile = Ignition(bystander, LOCATION_MZONE).Register();
    Card trap = PlayOn(board, 11035075, monster);
    EXPECT_TRUE(monster.IsControler(me));
    for (int stage = 1; stage < 7; ++stage) {
      EXPECT_EQ(monster.GetLevel() + monster.GetRank(), stage);
      EXPECT_EQ(monster.GetAttack(), stage >= 3 ? 2000 : 1000);
      EXPECT_EQ(monster.IsImmuneToEffect(hostile), stage >= 5);
      board.EndTurn().Resolve();
    }
    for (Card card : {monster, bystander, trap}) EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
}

TEST(SelfEquipping, ARevivalWithoutRoomIsNotOfferedOrSendsTheTrapAway) {
  for (bool full_before : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_GRAVE, {.level = 1});
    Card trap = board.Place(me, LOCATION_SZONE, 11035075);
    if (full_before) {
      board.Fill(me, LOCATION_MZONE, 5);
      EXPECT_FALSE(board.CanActivate(trap));
      continue;
    }
    board.Activate(trap).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 5); }).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && trap.IsLocation(LOCATION_GRAVE));
  }
}

TEST(SelfEquipping, CountersComeWithTheOpponentsSummonsAndLaterLinks) {
  Board board({.turn_player = opponent});
  Card insect = board.Place(me, LOCATION_MZONE, kInsect);
  Card trap = board.Place(me, LOCATION_SZONE, 13235258);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Ignition(foe, LOCATION_MZONE).Does(action::Recover(100)).Register();
  board.Activate(foe).Respond(trap).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_EQ(foe.GetCounter(kCounter), 0);
  board.Summon(board.Place(opponent, LOCATION_HAND)).Resolve();
  EXPECT_EQ(foe.GetCounter(kCounter), 1);
  Group pair = board.Fill(opponent, LOCATION_HAND, 2);
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(pair, opponent); }).Resolve();
  EXPECT_EQ(pair[0].GetCounter(kCounter), 2);  // one for the summon, one for the link
  EXPECT_TRUE(foe.IsAttack(700) && foe.IsDefense(700));
  EXPECT_EQ(insect.GetCounter(kCounter), 0);
  board.Destroy(me, trap).Resolve();
  EXPECT_EQ(foe.GetCounter(kCounter), 3);
  EXPECT_EQ(foe.GetAttack(), 1000);
}

TEST(SelfEquipping, OtherInsectsCannotBeAttacked) {
  Board board;
  Group insects = board.Fill(me, LOCATION_MZONE, 2, kInsect);
  Card warrior = board.Place(me, LOCATION_MZONE);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  PlayOn(board, 13235258, insects[0]);
  PassTurns(board, 1);
  board.ToBattlePhase().Resolve();
  EXPECT_TRUE(foe.GetAttackableTarget().monsters.Equal(Group(insects[0]) + warrior));
}

TEST(SelfEquipping, TheBoostIsTradedForADestructionFromTheNextTurn) {
  for (bool destructible : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, {.attack = 800});
    Card foe = board.Place(opponent, LOCATION_MZONE);
    if (!destructible) board.Affect(foe, EFFECT_INDESTRUCTABLE_EFFECT, 1);
    Card trap = PlayOn(board, 13317419, monster);
    EXPECT_EQ(monster.GetAttack(), 1600);
    EXPECT_FALSE(board.CanActivate(trap));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, 13317419)));
    PassTurns(board, 2);
    board.Activate(trap).Offering({monster, foe}).Choose(foe).Resolve();
    EXPECT_EQ(monster.GetAttack(), destructible ? 0 : 800);
    EXPECT_EQ(board.CanReposition(monster), !destructible);
  }
}

TEST(SelfEquipping, TheTradedBoostSparesAMonsterThatLeftAndCameBack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, {.attack = 800});
  Card foe = board.Place(opponent, LOCATION_MZONE);
  Card trap = PlayOn(board, 13317419, monster);
  PassTurns(board, 2);
  board.Activate(trap)
      .Offering({monster, foe})
      .Choose(foe)
      .Meanwhile([&] {
        Duel::Remove(monster, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(monster);
      })
      .Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(monster.GetAttack(), 800);
  EXPECT_TRUE(board.CanReposition(monster));
}

TEST(SelfEquipping, TheTrapIsNoTargetForItsOwnDestruction) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  Card trap = board.Equip(board.Place(me, LOCATION_SZONE, 13317419), monster);
  EXPECT_TRUE(board.CanActivate(trap));
  board.Affect(monster, EFFECT_CANNOT_BE_EFFECT_TARGET);
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(SelfEquipping, ASummonedFoeGainsAttackAndCostsItsControllerEachTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15684835);
  board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(board.Place(me, LOCATION_HAND)).NeverOffering(trap).Resolve();
  Card foe = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(foe).Respond(trap).Resolve();
  EXPECT_EQ(foe.GetAttack(), 1500);
  PassTurns(board, 3);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(SelfEquipping, TheStandbyDamageFailsOnceTheTrapHasGone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15684835);
  board.SummonByEffect(board.Place(opponent, LOCATION_HAND)).Respond(trap).Resolve();
  board.EndTurn().Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

TEST(SelfEquipping, ItsPlayerPicksWhichOfTheSummonedFoesToEquip) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15684835);
  Group pair = board.Fill(opponent, LOCATION_HAND, 2);
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(pair, opponent); })
      .Respond(trap)
      .Choose(pair[1])
      .Resolve();
  EXPECT_EQ(trap.GetEquipTarget(), pair[1]);
}

TEST(SelfEquipping, ASummonedFoeThatHasAlreadyLeftIsNoTarget) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15684835);
  Card foe = board.Place(opponent, LOCATION_HAND, {.type = TYPE_EFFECT});
  ForcedTrigger(foe, EVENT_SPSUMMON_SUCCESS)
      .SetCost(Cost::SelfTribute)
      .Does(action::Recover(100))
      .Register();
  board.SummonByEffect(foe).NeverOffering(trap).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
}

// An earlier link's cost banishes the summoned foe and returns it before the Trap is activated: the
// monster on the field is a new card, not the one summoned, and no target; its twin, summoned with
// it and left alone, is still one.
TEST(SelfEquipping, ASummonedFoeThatCameBackANewCardIsNoTarget) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15684835);
  Card holder = board.Place(opponent, LOCATION_MZONE);
  Group pair = board.Fill(opponent, LOCATION_HAND, 2);
  BanishesAndReturnsOn(holder, EVENT_SPSUMMON_SUCCESS, pair[0]);
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(pair, opponent); })
      .Forced(holder)
      .Respond(trap)
      .Resolve();
  ASSERT_TRUE(pair[0].IsOnField());
  EXPECT_EQ(trap.GetEquipTarget(), pair[1]);
  EXPECT_EQ(pair[0].GetAttack(), 1000);
}

TEST(SelfEquipping, ASummonedFoeThatCameBackANewCardAloneLeavesTheTrapUnoffered) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, 15684835);
  Card holder = board.Place(opponent, LOCATION_MZONE);
  Card foe = board.Place(opponent, LOCATION_HAND);
  BanishesAndReturnsOn(holder, EVENT_SPSUMMON_SUCCESS, foe);
  board.SummonByEffect(foe).Forced(holder).NeverOffering(trap).Resolve();
  ASSERT_TRUE(foe.IsOnField());
  EXPECT_TRUE(trap.IsFacedown());
}

// While the Trap's link waits, its target stays its target through a turn face-down and up and a
// change of control; banished and returned, it is a new card and the Trap goes to the Graveyard.
TEST(SelfEquipping, TheSummonedFoeIsEquippedWhileItStaysTheTarget) {
  struct Case {
    WhileItWaits meanwhile;
    bool equipped;
  };
  for (auto [meanwhile, equipped] :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(meanwhile.what);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 15684835);
    Card foe = board.Place(opponent, LOCATION_HAND);
    board.SummonByEffect(foe).Respond(trap).Meanwhile([&] { meanwhile.befalls(foe); }).Resolve();
    EXPECT_EQ(trap.GetEquipTarget() == foe, equipped);
    EXPECT_EQ(foe.GetAttack(), equipped ? 1500 : 1000);
    EXPECT_EQ(trap.IsLocation(LOCATION_GRAVE), !equipped);
  }
}

// Two copies answer one summon: both equip to the foe, and each burns in the opponent's Standby
// Phase.
TEST(SelfEquipping, TwoCopiesBothEquipTheSummonedFoeAndBothBurn) {
  Board board;
  Group traps = Group::FromCards(
      {board.Place(me, LOCATION_SZONE, 15684835), board.Place(me, LOCATION_SZONE, 15684835)});
  Card foe = board.Place(opponent, LOCATION_HAND);
  board.SummonByEffect(foe).Respond(traps[0]).Respond(traps[1]).Resolve();
  EXPECT_EQ(traps[0].GetEquipTarget(), foe);
  EXPECT_EQ(traps[1].GetEquipTarget(), foe);
  EXPECT_EQ(foe.GetAttack(), 2000);
  PassTurns(board, 1);
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

class DragonSummon : public testing::Test {
 protected:
  Board board;
  Card dragon =
      board.Place(me, LOCATION_EXTRA,
                  {.code = CARD_STARDUST_DRAGON, .type = TYPE_SYNCHRO, .race = RACE_DRAGON});
  Card trap = board.Place(me, LOCATION_SZONE, 20007374);

  Group Bury(int names) {
    Group fallen;
    for (int i = 0; i < names; ++i) fallen.AddCard(board.Place(me, LOCATION_GRAVE, kDragon));
    return fallen;
  }
};

TEST_F(DragonSummon, FiveNamesBringItForOneTurnOfRepeatedAttacks) {
  Group fallen = Bury(4);
  board.Place(me, LOCATION_GRAVE,
              {.code = fallen[0].GetCode(), .type = TYPE_SYNCHRO, .race = RACE_DRAGON});
  EXPECT_FALSE(board.CanActivate(trap));
  Bury(1);
  Group foes = board.Fill(opponent, LOCATION_MZONE, 3, {}, {.position = POS_FACEUP_DEFENSE});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(dragon.IsSynchroSummoned() && dragon.IsStatus(STATUS_PROC_COMPLETE));
  EXPECT_EQ(dragon.GetAttack(), 7000);
  board.Attack(dragon, foes[0])
      .Trigger(trap)
      .Choose(fallen[0])
      .Choose(foes[1])
      .Trigger(trap)
      .Choose(fallen[1])
      .Resolve();
  EXPECT_EQ(foes.FilterCount(&Card::IsOnField), 0);
  EXPECT_EQ(dragon.GetAttack(), 5000);
  board.EndTurn().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
}

// The further attack goes to the monster that is still equipped and still in the battle: turned
// face-down and up again, or banished and returned, while the link waits, the dragon has lost the
// card, and it attacks no more; the cost stays paid.
TEST(SelfEquipping, NoFurtherAttackOnceTheDragonLostTheCard) {
  struct Case {
    WhileItWaits fate;
    bool attacks_again;
  };
  for (const Case& c : {Case{{"left alone", [](Card) {}}, true},
                        {kTurnedFaceDownAndUp, false},
                        {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(c.fate.what);
    Board board;
    Card dragon =
        board.Place(me, LOCATION_EXTRA,
                    {.code = CARD_STARDUST_DRAGON, .type = TYPE_SYNCHRO, .race = RACE_DRAGON});
    Card trap = board.Place(me, LOCATION_SZONE, 20007374);
    Group fallen;
    for (int i = 0; i < 5; ++i) fallen.AddCard(board.Place(me, LOCATION_GRAVE, kDragon));
    Group foes = board.Fill(opponent, LOCATION_MZONE, 2, {}, {.position = POS_FACEUP_DEFENSE});
    board.Activate(trap).Resolve();
    board.Attack(dragon, foes[0])
        .Trigger(trap)
        .Choose(fallen[0])
        .Meanwhile([&] { c.fate.befalls(dragon); })
        .Resolve();
    EXPECT_TRUE(fallen[0].IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(foes[1].IsOnField(), !c.attacks_again);
  }
}

TEST_F(DragonSummon, ItComesAndIsBanishedWithoutTheTrapToo) {
  Bury(5);
  board.Activate(trap).Meanwhile([&] { Duel::Destroy(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(dragon.IsOnField() && !dragon.HasEquipCard());
  board.EndTurn().Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_REMOVED));
}

TEST_F(DragonSummon, ItStaysIfItLeftAndCameBack) {
  Bury(5);
  board.Activate(trap).Resolve();
  board.Destroy(opponent, dragon).Resolve();
  board.SummonByEffect(dragon).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(dragon.IsOnField());
}

TEST(SelfEquipping, OpposingMonstersAreNegatedWhileTheDragonBattles) {
  Board board;
  Card dragon = board.Place(me, LOCATION_MZONE, kDragon);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card leader = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  FieldEffect(leader, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(1000)
      .Register();
  PlayOn(board, 2542230, dragon);
  EXPECT_EQ(foe.GetAttack(), 1500);
  board.Attack(dragon, foe).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_FALSE(leader.IsDisabled());
}

TEST(SelfEquipping, TheNamedDragonReturnsOnceOnlyInTheEndPhaseOfThatTurn) {
  for (bool used : {true, false}) {
    Board board;
    Card dragon = board.Place(me, LOCATION_GRAVE, {.code = CARD_RED_DRAGON_ARCHFIEND});
    Card twin = board.Place(me, LOCATION_GRAVE, {.code = CARD_RED_DRAGON_ARCHFIEND});
    board.Place(me, LOCATION_GRAVE, kDragon);
    Card trap = board.Place(me, LOCATION_HAND, 2542230);
    board.Destroy(opponent, trap).NeverOffering(trap).Resolve();
    Play end = board.EndTurn();
    (used ? end.Respond(trap).Choose(dragon).NoLongerOffering(trap) : end).Resolve();
    board.EndTurn().NeverOffering(trap).Resolve();
    EXPECT_EQ(dragon.IsOnField(), used);
    EXPECT_FALSE(twin.IsOnField());
  }
}

// The revival holds its target alone: a dragon banished and sent back while the link waits is a
// new card and stays; the Trap banished meanwhile still brings its dragon.
TEST(SelfEquipping, TheNamedDragonReturnsOnlyAsTheCardTargeted) {
  for (bool dragon_moves : {true, false}) {
    SCOPED_TRACE(dragon_moves ? "the dragon moved" : "the Trap moved");
    Board board;
    Card dragon = board.Place(me, LOCATION_GRAVE, {.code = CARD_RED_DRAGON_ARCHFIEND});
    Card trap = board.Place(me, LOCATION_HAND, 2542230);
    board.Destroy(opponent, trap).NeverOffering(trap).Resolve();
    board.EndTurn()
        .Respond(trap)
        .Choose(dragon)
        .Meanwhile([&] {
          if (dragon_moves) {
            Duel::Remove(dragon, POS_FACEUP, REASON_EFFECT);
            Duel::SendtoGrave(dragon, REASON_EFFECT | REASON_RETURN);
          } else {
            Duel::Remove(trap, POS_FACEUP, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_EQ(dragon.IsOnField(), !dragon_moves);
  }
}

TEST(SelfEquipping, OnlyYourEffectDamageToTheOpponentRaisesTheAttack) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  PlayOn(board, 30155789, monster);
  auto burn = [&](Player by, Player whom) {
    board.Do(by, [=](const Call&) { Duel::Damage(whom, 100, REASON_EFFECT); }).Resolve();
  };
  burn(opponent, opponent);
  burn(me, me);
  board.Attack(monster).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1000);
  burn(me, opponent);
  burn(me, opponent);
  EXPECT_EQ(monster.GetAttack(), 2000);
  PassTurns(board, 1);
  EXPECT_EQ(monster.GetAttack(), 1000);
}

}  // namespace
