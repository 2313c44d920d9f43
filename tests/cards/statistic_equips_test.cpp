/*
 * Checks Equip Spells: which monsters they may be put on, what they do to the numbers and battles
 * of the wearer, and when their effect ends or starts anew. Most tests activate the Spell from the
 * hand, where a single legal monster needs no choice, then attack, end turns or change life points
 * and read the result. One test uses Equip directly to skip the activation. Plain monsters have
 * 1000 ATK and DEF, and players start with 8000 life points.
 */
#include "board.h"

namespace {

constexpr Lying kFaceDown = {.position = POS_FACEDOWN_DEFENSE};
constexpr Lying kDefending = {.position = POS_FACEUP_DEFENSE};

TEST(StatisticEquips, BoostsFitOnlyTheirKindOnEitherSide) {
  struct Case {
    Passcode code;
    // The unfit monster and a face-down copy of the fit one are placed first, and together they
    // must leave the Spell unusable.
    Plain fit, unfit;
    int attack, defense;
  };
  const Case cases[] = {
      {1435851, {.race = RACE_DRAGON}, {}, 1300, 1300},
      {15052462, {.race = RACE_ZOMBIE}, {}, 1300, 1300},
      {1557499, {.race = RACE_FAIRY}, {}, 1300, 1300},
      {25769732, {.race = RACE_MACHINE}, {}, 1300, 1300},
      {18937875, {.attribute = ATTRIBUTE_FIRE}, {}, 1400, 800},
      {2370081, {.attribute = ATTRIBUTE_WATER}, {}, 1400, 800},
      {27967615, {.type = TYPE_FUSION, .level = 6}, {.type = TYPE_FUSION, .level = 7}, 2500, 2500},
      {27967615, {.type = TYPE_FUSION}, {}, 2500, 2500},
      {24668830, {}, {.race = RACE_MACHINE}, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, c.code);
    board.Place(me, LOCATION_MZONE, c.unfit);
    board.Place(me, LOCATION_MZONE, c.fit, kFaceDown);
    EXPECT_FALSE(board.CanActivate(spell));
    Card mine = board.Place(me, LOCATION_MZONE, c.fit);
    Card theirs = board.Place(opponent, LOCATION_MZONE, c.fit);
    board.Activate(spell).Offering({mine, theirs}).Choose(theirs).Resolve();
    EXPECT_EQ(theirs.GetAttack(), c.attack);
    EXPECT_EQ(theirs.GetDefense(), c.defense);
    EXPECT_EQ(mine.GetAttack(), 1000);
  }
}

TEST(StatisticEquips, AHandCardBuysASecondWeakerAttack) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 21900719);
  Card monster = board.Place(me, LOCATION_MZONE);
  // The Spell is the only card in the hand and cannot pay for itself.
  EXPECT_FALSE(board.CanActivate(spell));
  Card paid = board.Place(me, LOCATION_HAND);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(paid.GetReason(), REASON_COST);
  board.Attack(monster).Resolve();
  board.Attack(monster).Resolve();
  EXPECT_FALSE(board.CanAttack(monster));
  // Two attacks at 500 each make 1000, so the wearer has lost half its ATK.
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(StatisticEquips, TheAmbushBonusNeedsAFaceDownDefender) {
  for (bool face_down : {true, false}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.defense = 3000},
                            face_down ? kFaceDown : kDefending);
    board.Equip(board.Place(me, LOCATION_SZONE, 242146), monster);
    board.Attack(monster, wall).Resolve();
    // Against the Set wall the attacker has 2500 ATK and loses 3000 - 2500 = 500. Against the
    // face-up one it keeps 1000 and loses 2000.
    EXPECT_EQ(Duel::GetLP(me), face_down ? 7500 : 6000);
    EXPECT_EQ(monster.GetAttack(), 1000);
  }
}

TEST(StatisticEquips, TheAmbushBonusIsNotForDirectAttacks) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_HAND, 242146)).Resolve();
  board.Attack(monster).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(StatisticEquips, AttackFollowsTheLifePointsOfTheSpellsController) {
  Board board;
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(board.Place(me, LOCATION_HAND, 22046459)).Resolve();
  // At equal life points nothing changes. With fewer for the Spell's controller the ATK doubles to
  // 2000, and with more it halves to 500, although the wearer is the opponent's.
  EXPECT_EQ(monster.GetAttack(), 1000);
  board.Do(me, [](const Call&) { Duel::SetLP(me, 2000); }).Resolve();
  EXPECT_EQ(monster.GetAttack(), 2000);
  board.Do(me, [](const Call&) { Duel::SetLP(opponent, 1000); }).Resolve();
  EXPECT_EQ(monster.GetAttack(), 500);
}

TEST(StatisticEquips, TheAttributeIsDeclaredAnewAtEachActivation) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 10352095);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  for (Attribute declared : {ATTRIBUTE_FIRE, ATTRIBUTE_DARK}) {
    board.Activate(spell)
        .Announce(declared)
        .Meanwhile([&] { EXPECT_EQ(monster.GetAttribute(), ATTRIBUTE_EARTH); })
        .Resolve();
    EXPECT_EQ(monster.GetAttribute(), declared);
    board.SendToHand(me, spell).Resolve();
  }
}

TEST(StatisticEquips, TheDecoyDrawsEveryAttackWhileItIsYours) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 20436034);
  Card decoy = board.Place(me, LOCATION_MZONE);
  Card other = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  // The attacker could otherwise go past the monsters, so the missing direct attack below is the
  // Spell's doing.
  board.Affect(attacker, EFFECT_DIRECT_ATTACK);
  board.Activate(spell).Offering({decoy, other}).Choose(decoy).Resolve();
  EXPECT_EQ(decoy.GetAttack(), 500);
  EXPECT_EQ(decoy.GetDefense(), 500);
  board.EndTurn().Resolve();
  Card::AttackTargets targets = attacker.GetAttackableTarget();
  EXPECT_TRUE(targets.monsters.Equal(decoy));
  EXPECT_FALSE(targets.direct);
  board.Do(opponent, [&](const Call&) { Duel::GetControl(decoy, opponent); }).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
}

TEST(StatisticEquips, TheLossGrowsInYourStandbyPhasesAndRestartsWithANewEquip) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 24668830);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Activate(spell).Resolve();
  // The turns alternate, starting with the opponent's, so 300 is lost only at every second turn
  // end: 1000, 700, 700, 400.
  for (int attack : {1000, 700, 700, 400}) {
    board.EndTurn().Resolve();
    EXPECT_EQ(monster.GetAttack(), attack);
  }
  // Another Equip Spell on the same monster must not restart the count; only equipping this one
  // again does.
  board.Activate(board.Place(me, LOCATION_HAND, 242146)).Resolve();
  EXPECT_EQ(monster.GetAttack(), 400);
  board.SendToHand(me, spell).Resolve();
  board.Activate(spell).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1000);
}

}  // namespace
