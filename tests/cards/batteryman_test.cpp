/*
 * Tests two monsters of one family in scripted duels. The first half follows the one that is
 * summoned by banishing members: where the cost may come from, and how its own banishing effect
 * pays, chooses targets and becomes usable again. The second half reads the attack and defense of
 * Machines while copies of the other monster are in play. Two shared card templates, alike in race
 * but not in family, separate the conditions.
 */
#include "board.h"

namespace {

constexpr Passcode kCharger = 19441018, kCell = 19733961;

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_BATTERYMAN}, .race = RACE_THUNDER};
const Plain kThunder = {.race = RACE_THUNDER};

// ---- The monster summoned by banishing two of the family

TEST(Batteryman, TheChargerIsSummonedOnlyByBanishingTwoMembersFromTheGraveyard) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, kCharger);
  Card first = board.Place(me, LOCATION_GRAVE, kMember);
  board.Place(me, LOCATION_GRAVE, kThunder);  // not of the family
  board.Place(me, LOCATION_MZONE, kMember);   // on the field, it does not count
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card second = board.Place(me, LOCATION_GRAVE, kMember);
  board.SpecialSummon(card).Choose({first, second}).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED) && second.IsLocation(LOCATION_REMOVED));

  Board revived;
  Card dead = revived.Place(me, LOCATION_GRAVE, kCharger);
  // A summon by another effect asks for no such cost, yet the monster must stay where it is.
  revived.SummonByEffect(dead).Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_GRAVE));
}

TEST(Batteryman, UnderTheFieldBanishmentRuleTheChargerPaysWithFaceupMonsters) {
  Board board;
  board.Affect(me, kBanishFromFieldInstead);
  Card card = board.Place(me, LOCATION_HAND, kCharger);
  // Two members here would pay without the rule. Under it they count for nothing, and the
  // face-down one does not count either, so one face-up monster is still one short.
  board.Place(me, LOCATION_GRAVE, kMember);
  board.Place(me, LOCATION_GRAVE, kMember);
  Card faceup = board.Place(me, LOCATION_MZONE, kMember);
  board.Place(me, LOCATION_MZONE, kMember, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanSpecialSummon(card));
  Card other = board.Place(me, LOCATION_MZONE, kMember);
  board.SpecialSummon(card).Choose({faceup, other}).Resolve();
  EXPECT_TRUE(faceup.IsLocation(LOCATION_REMOVED) && other.IsLocation(LOCATION_REMOVED));
}

TEST(Batteryman, TheChargerBanishesAThunderToDestroyAMonsterAndASpellOrTrap) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kCharger, {.summoned = SUMMON_TYPE_SPECIAL});
  Card monster = board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(card));  // no Thunder to banish
  Card thunder = board.Place(me, LOCATION_GRAVE, kThunder);
  board.Place(me, LOCATION_GRAVE, {.race = RACE_MACHINE});
  board.Place(me, LOCATION_GRAVE, kThunder);
  EXPECT_FALSE(board.CanActivate(card));  // no Spell or Trap on the field
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(card).Choose(thunder).Choose(monster).Choose(trap).Resolve();
  EXPECT_TRUE(thunder.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE) && trap.IsLocation(LOCATION_GRAVE));
  // Fresh targets are in place and the Thunder not chosen is still in the graveyard, so only the
  // turn limit can refuse; it is lifted once my next turn comes.
  board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(card));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(card));
}

TEST(Batteryman, TheChargerStillDestroysTheTargetThatStays) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, kCharger, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(me, LOCATION_GRAVE, kThunder);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card trap = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  // One target leaves before resolution. The trap must still be destroyed, so the effect treats
  // each target separately instead of needing both.
  board.Activate(card)
      .Choose(monster)
      .Choose(trap)
      .Meanwhile([&] { Duel::SendtoHand(monster, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
}

// ---- The copies that power Machines

TEST(Batteryman, EachFaceupCopyRaisesMachinesWhileAllShareAPosition) {
  // The numbers are what the Machine gains over its 1000. Two attacking copies each give 500 for
  // every face-up copy, so 2 x 2 x 500 = 2000; with the second face-down only one counts, giving 1
  // x 1 x 500 = 500; mixed face-up positions give nothing.
  struct Case {
    Position second;
    int attack, defense;
  };
  for (auto [second, attack, defense] : {Case{POS_FACEUP_ATTACK, 2000, 0},
                                         {POS_FACEUP_DEFENSE, 0, 0},
                                         {POS_FACEDOWN_DEFENSE, 500, 0}}) {
    SCOPED_TRACE(second);
    Board board;
    board.Place(me, LOCATION_MZONE, kCell);
    board.Place(me, LOCATION_MZONE, kCell, {.position = second});
    Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
    Card warrior = board.Place(me, LOCATION_MZONE);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.race = RACE_MACHINE});
    EXPECT_EQ(machine.GetAttack(), 1000 + attack);
    EXPECT_EQ(machine.GetDefense(), 1000 + defense);
    // These two show the limits of the gain: it needs the Machine race and the same controller.
    EXPECT_EQ(warrior.GetAttack(), 1000);
    EXPECT_EQ(theirs.GetAttack(), 1000);
  }

  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kCell, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_MZONE, kCell, {.position = POS_FACEUP_DEFENSE});
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  EXPECT_EQ(machine.GetDefense(), 3000);
  EXPECT_EQ(machine.GetAttack(), 1000);
  // The copy is raised as well: 900 of its own and the same 2000 that the other Machine gains.
  EXPECT_EQ(first.GetDefense(), 900 + 2000);
}

}  // namespace
