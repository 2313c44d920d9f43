#include "board.h"

namespace {

constexpr Passcode kLocker = 11609969, kSnare = 19302550, kFiveScale = 17979378;
constexpr Passcode kReturner = 20715411, kDoubler = 21686473;
const Plain kDD = {.type = TYPE_EFFECT, .setcodes = {SET_DD}};
const Plain kDDD = {.type = TYPE_EFFECT, .setcodes = {SET_DDD}};
const Plain kContract = {.type = TYPE_SPELL | TYPE_CONTINUOUS, .setcodes = {SET_DARK_CONTRACT}};
constexpr Lying kFaceup = {.position = POS_FACEUP};

// ---- The Pendulum monsters

TEST(DD, ThePendulumLockForbidsOnlyPendulumSummonsOfOtherMonsters) {
  for (Passcode scale : {kLocker, kSnare}) {
    Board board;
    Card left = board.Place(me, LOCATION_PZONE, scale);
    board.Place(me, LOCATION_PZONE, {.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 8});
    Card other = board.Place(me, LOCATION_HAND, {.level = 5});
    Card family =
        board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_DD}, .level = 5});
    board.Affect(left, EFFECT_DISABLE);
    board.SpecialSummon(left).Choose({other, family}).Resolve();
    EXPECT_TRUE(family.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
    board.SummonByEffect(other).Resolve();
    EXPECT_TRUE(other.IsLocation(LOCATION_MZONE));
  }
}

TEST(DD, TheLockerLowersItsScalesAndDestroysHighLevelOutsidersInYourStandbyPhase) {
  Board board;
  Card locker = board.Place(me, LOCATION_PZONE, kLocker);
  Card outsider = board.Place(me, LOCATION_MZONE, {.level = 1});
  Card family = board.Place(me, LOCATION_MZONE, kDD);
  Card facedown = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT, .level = 4});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 8});
  board.EndTurn().Resolve();  // the opponent's Standby Phase does nothing
  EXPECT_EQ(locker.GetLeftScale(), 3);
  board.EndTurn().Forced(locker).Resolve();
  EXPECT_EQ(locker.GetLeftScale(), 1);
  EXPECT_EQ(locker.GetRightScale(), 1);
  EXPECT_FALSE(outsider.IsOnField());
  for (Card stays : {family, facedown, xyz, theirs}) EXPECT_TRUE(stays.IsOnField());
  // At a left scale of 1 it still activates, and changes nothing.
  Card later = board.Place(me, LOCATION_MZONE, {.level = 1});
  board.EndTurn().Resolve();
  board.EndTurn().Forced(locker).Resolve();
  EXPECT_EQ(locker.GetLeftScale(), 1);
  EXPECT_TRUE(later.IsOnField());
}

TEST(DD, TheLockersSummonReturnsAFamilyCardOrSearchesAContract) {
  Board board;
  Card locker = board.Place(me, LOCATION_HAND, kLocker);
  Card second = board.Place(me, LOCATION_HAND, kLocker);
  Card family = board.Place(me, LOCATION_SZONE, kDD, kFaceup);
  Card contract = board.Place(me, LOCATION_DECK, kContract);
  board.Summon(locker).Trigger(locker).Option(0).Choose(family).Resolve();
  EXPECT_TRUE(family.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(family, opponent));
  EXPECT_TRUE(contract.IsLocation(LOCATION_DECK));
  // Once per turn by name: the second copy is not asked.
  board.SummonByEffect(second).Resolve();
}

TEST(DD, TheLockersSummonTriggerNeedsAnOption) {
  Board board;
  board.Place(me, LOCATION_MZONE, {}, {});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card locker = board.Place(me, LOCATION_HAND, kLocker);
  board.Summon(locker).Resolve();  // not offered: asking would fail the play
  EXPECT_TRUE(locker.IsLocation(LOCATION_MZONE));
  // With only the search left, it is the one taken.
  Board other;
  Card contract = other.Place(me, LOCATION_DECK, kContract);
  other.Place(me, LOCATION_MZONE, kDD, {.position = POS_FACEDOWN_DEFENSE});
  Card second = other.Place(me, LOCATION_HAND, kLocker);
  other.Summon(second).Trigger(second).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_HAND));
}

TEST(DD, TheSnareNegatesATrapThatWouldDamageItsPlayerOnce) {
  Board board({.turn_player = opponent});
  Card snare = board.Place(me, LOCATION_PZONE, kSnare);
  Card burn = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  Card heal = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(500));
  Card second = board.PlaceQuick(opponent, TYPE_TRAP, action::DamageOpponent(500));
  board.Activate(heal).Resolve();  // no damage to me: not asked
  board.Activate(burn).By(me).No().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  board.Activate(second).By(me).Yes().Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(snare.IsLocation(LOCATION_EXTRA));
}

TEST(DD, TheSnareRecoversAnotherFamilyCardFromTheGraveyard) {
  Board board;
  Card snare = board.Place(me, LOCATION_HAND, kSnare);
  Card copy = board.Place(me, LOCATION_GRAVE, kSnare);
  Card contract = board.Place(me, LOCATION_GRAVE, kContract);
  board.Place(me, LOCATION_GRAVE, {});
  board.Activate(snare, 0).Offering({contract}).Choose(contract).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(snare.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
}

TEST(DD, TheFiveScaleIsFiveUnlessAnotherFamilyCardIsAScale) {
  for (auto [partner, scale] :
       {std::pair(Plain{.type = TYPE_EFFECT | TYPE_PENDULUM, .scale = 8}, 5),
        {Plain{.type = TYPE_EFFECT | TYPE_PENDULUM, .setcodes = {SET_DD}, .scale = 8}, 1}}) {
    Board board;
    Card card = board.Place(me, LOCATION_PZONE, kFiveScale);
    board.Place(me, LOCATION_PZONE, partner);
    EXPECT_EQ(card.GetLeftScale(), scale);
    EXPECT_EQ(card.GetRightScale(), scale);
  }
}

TEST(DD, TheFiveScaleWeakensAnOpposingMonsterForLifePoints) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, kFiveScale);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800});
  board.Activate(card).Choose(theirs).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1300);
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(DD, TheFiveScalesNormalSummonFetchesADarkPendulumFromTheExtraDeck) {
  Board board;
  Card dark =
      board.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_PENDULUM, .attribute = ATTRIBUTE_DARK}, kFaceup);
  board.Place(me, LOCATION_EXTRA,
              {.type = TYPE_EFFECT | TYPE_PENDULUM, .attribute = ATTRIBUTE_LIGHT}, kFaceup);
  Card card = board.Place(me, LOCATION_HAND, kFiveScale);
  board.Summon(card).Trigger(card).Offering({dark}).Choose(dark).Resolve();
  EXPECT_TRUE(dark.IsLocation(LOCATION_HAND));
  Card special = board.Place(me, LOCATION_HAND, kFiveScale);
  board.SummonByEffect(special).Resolve();  // a Special Summon is not asked
}

TEST(DD, TheReturnerPlacesAContractOnlyTheTurnItWasActivatedFromTheHand) {
  Board board;
  Card returner = board.Place(me, LOCATION_HAND, kReturner);
  Card placed = board.Place(me, LOCATION_PZONE, kReturner);
  Card contract = board.Place(me, LOCATION_DECK, kContract);
  EXPECT_FALSE(board.CanActivate(placed));
  board.Activate(returner).Resolve();
  board.Activate(returner, 0).Resolve();
  EXPECT_TRUE(contract.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(contract.IsFaceup());
  EXPECT_FALSE(board.CanActivate(returner, 0));
}

TEST(DD, TheReturnerComesBackFromTheExtraDeckWhenAnotherFamilyCardIsDestroyed) {
  Board board;
  Card returner = board.Place(me, LOCATION_EXTRA, kReturner, kFaceup);
  Card mine = board.Place(me, LOCATION_MZONE, kDDD);
  Card theirs = board.Place(opponent, LOCATION_MZONE, kDDD);
  Card facedown = board.Place(me, LOCATION_MZONE, kDDD, {.position = POS_FACEDOWN_DEFENSE});
  board.Destroy(opponent, Group({theirs, facedown})).Resolve();  // not asked
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL}, kFaceup);
  board.Destroy(opponent, mine).Trigger(returner).Yes().Choose(spell).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(spell.IsOnField());
  // Destroyed in the Monster Zone: back to the Pendulum Zone, where it cannot place a contract.
  board.Place(me, LOCATION_DECK, kContract);
  board.Destroy(opponent, returner).Trigger(returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_PZONE));
  EXPECT_FALSE(board.CanActivate(returner, 0));
}

TEST(DD, TheDoublerTributesADDDMonsterAndDoublesItsBattleTargetsOriginalAttack) {
  Board board;
  Card doubler = board.Place(me, LOCATION_HAND, kDoubler);
  Card ddd = board.Place(me, LOCATION_MZONE, kDDD);
  board.Place(me, LOCATION_MZONE, kDD);
  board.SpecialSummon(doubler).Choose(ddd).Resolve();
  EXPECT_TRUE(doubler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(ddd.IsLocation(LOCATION_GRAVE));
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500, .defense = 500},
                              {.position = POS_FACEUP_DEFENSE});
  board.Attack(doubler, defender).Trigger(doubler).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2500);  // 3000 through a 500 DEF
  EXPECT_EQ(doubler.GetAttack(), 2500);
}

TEST(DD, TheDoublerSurvivesItsFirstLostBattleWithoutDamageButNotTheNext) {
  Board board;
  Card doubler = board.Place(me, LOCATION_MZONE, kDoubler);
  board.Affect(doubler, EFFECT_EXTRA_ATTACK, 1);
  Card strong = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Destroy(opponent, doubler).Resolve();  // an effect spends nothing
  EXPECT_FALSE(doubler.IsOnField());
  Card second = board.Place(me, LOCATION_MZONE, kDoubler);
  board.Affect(second, EFFECT_EXTRA_ATTACK, 1);
  board.Attack(second, strong).Decline(second).Resolve();
  EXPECT_TRUE(second.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 8000);
  board.Attack(second, strong).Decline(second).Resolve();
  EXPECT_FALSE(second.IsOnField());
  EXPECT_EQ(Duel::GetLP(me), 7500);
}

}  // namespace
