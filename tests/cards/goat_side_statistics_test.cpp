/*
 * Plays cards that change the attack or defense of a whole side, or of one race on it, in Goat
 * mode. The tests lay out monsters that should change beside others that should not, and compare
 * their numbers after Resolve. Which monsters change and by how much is settled at resolution, so
 * some tests alter the field in between with Meanwhile, and Rig fixes the die rolls in advance.
 * The two phase predicates serve RespondWhen, which plays a card at a chosen moment of an attack.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kWeakenByDie = 504700000, kBeasts = 504700004, kDoubleMachines = 504700037,
                   kWeakenForDiscard = 504700069, kStrengthenByDie = 504700124,
                   kChooseOne = 504700134;

// The second half shuts out the time after damage calculation, when the phase can be PHASE_DAMAGE
// again.
bool BeforeCalculation() { return Duel::IsPhase(PHASE_DAMAGE) && !Duel::IsDamageCalculated(); }
bool InCalculation() { return Duel::IsPhase(PHASE_DAMAGE_CAL); }

TEST(GoatSideStatistics, EachFaceupMonsterOfTheSetChangesUntilTheEndOfTheTurn) {
  struct Case {
    Passcode code;
    bool theirs;
    int attack, defense;  // of each changed monster; both start at 1000
  };
  // With the die rigged to 3, the two die cards move both numbers by 300. Two face-up Beasts count
  // 200 each, which makes 1400, and a Machine's attack is doubled. kChooseOne is played with
  // option 0, which adds 200 attack.
  const Case cases[] = {{kWeakenByDie, true, 700, 700},      {kStrengthenByDie, false, 1300, 1300},
                        {kWeakenForDiscard, true, 500, 500}, {kChooseOne, false, 1200, 1000},
                        {kBeasts, false, 1400, 1000},        {kDoubleMachines, false, 2000, 1000}};
  for (auto [code, theirs, attack, defense] : cases) {
    SCOPED_TRACE(code);
    Board board(kGoat);
    Player side = theirs ? opponent : me;
    Plain kind = {.race = code == kDoubleMachines ? RACE_MACHINE : RACE_BEAST, .defense = 1000};
    Group changed = board.Fill(side, LOCATION_MZONE, 2, kind);
    Card facedown = board.Place(side, LOCATION_MZONE, kind, {.position = POS_FACEDOWN_DEFENSE});
    Card other_side = board.Place(side.Opponent(), LOCATION_MZONE, kind);
    // Stands on the affected side with the wrong race, so it may change only under the cards that
    // ignore race.
    Card other_race = board.Place(side, LOCATION_MZONE, {.race = RACE_FISH, .defense = 1000});
    // Needed for the discard that kWeakenForDiscard costs.
    board.Place(me, LOCATION_HAND);
    board.Rig({3});
    Play play = board.Activate(board.Place(me, LOCATION_SZONE, code));
    (code == kChooseOne ? play.Option(0) : play).Resolve();
    for (Card monster : changed) {
      EXPECT_EQ(monster.GetAttack(), attack);
      EXPECT_EQ(monster.GetDefense(), defense);
    }
    bool every_race = code != kBeasts && code != kDoubleMachines;
    EXPECT_EQ(other_race.GetAttack() != 1000, every_race);
    EXPECT_EQ(other_side.GetAttack(), 1000);
    // A change that went on gathering face-up monsters would reach this one now. It must keep
    // 1000, because the set was fixed at resolution.
    Duel::ChangePosition(facedown, POS_FACEUP_ATTACK);
    EXPECT_EQ(facedown.GetAttack(), 1000);
    board.EndTurn().Resolve();
    for (Card monster : changed) {
      // The doubled Machines are destroyed in the End Phase, so a monster that has left the field
      // passes too.
      EXPECT_TRUE(!monster.IsOnField() || monster.GetAttack() == 1000);
    }
  }
}

TEST(GoatSideStatistics, TheBeastsAreCountedAtResolution) {
  Board board(kGoat);
  Group beasts = board.Fill(me, LOCATION_MZONE, 3, {.race = RACE_BEAST});
  // Three Beasts stand at activation and two at resolution: 2 times 200 gives 1400, while counting
  // at activation would give 1600.
  board.Activate(board.Place(me, LOCATION_SZONE, kBeasts))
      .Meanwhile([&] { Duel::Destroy(beasts[2], REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(beasts[0].GetAttack(), 1400);
  EXPECT_EQ(beasts[1].GetAttack(), 1400);
}

TEST(GoatSideStatistics, OneDieServesAllAndNoneIsRolledForNothing) {
  Board board(kGoat);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // The first card loses its only monster before it resolves, so it must roll nothing and leave
  // the 2 to the second card. Both of my monsters at 1200 show that, and also that one roll serves
  // them all: a wasted roll, or one roll for each monster, would bring in the 5 and so 1500.
  board.Rig({2, 5});
  board.Activate(board.Place(me, LOCATION_SZONE, kWeakenByDie))
      .Meanwhile([&] { Duel::Destroy(theirs, REASON_EFFECT); })
      .Resolve();
  Group mine = board.Fill(me, LOCATION_MZONE, 2, {.defense = 1000});
  board.Activate(board.Place(me, LOCATION_SZONE, kStrengthenByDie)).Resolve();
  for (Card monster : mine) {
    EXPECT_EQ(monster.GetAttack(), 1200);
    EXPECT_EQ(monster.GetDefense(), 1200);
  }
}

TEST(GoatSideStatistics, ASideWithoutAnyMonsterOfTheSetRefusesTheCard) {
  Board board(kGoat);
  // The opponent has just a face-down monster, my Beast is face-down too, and my one face-up
  // monster is a Fish, so no card in the list has anything to change. The card in the hand rules
  // out a missing discard as the cause.
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.race = RACE_BEAST}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.race = RACE_FISH});
  board.Place(me, LOCATION_HAND);
  for (Passcode code : {kWeakenByDie, kWeakenForDiscard, kBeasts, kDoubleMachines}) {
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, code))) << code;
  }
}

TEST(GoatSideStatistics, TheDiscardIsAnotherCardOfTheHand) {
  Board board(kGoat);
  board.Place(opponent, LOCATION_MZONE);
  Card trap = board.Place(me, LOCATION_SZONE, kWeakenForDiscard);
  // With an empty hand the cost cannot be paid; the trap itself, lying on the field, does not
  // count.
  EXPECT_FALSE(board.CanActivate(trap));
  Card discarded = board.Place(me, LOCATION_HAND);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(discarded.IsReason(REASON_COST | REASON_DISCARD));
}

TEST(GoatSideStatistics, OnlyTheChosenChangeApplies) {
  Board board(kGoat);
  Card monster = board.Place(me, LOCATION_MZONE, {.defense = 1000});
  // Option 1 adds 500 defense. Attack staying at 1000 shows that the 200 of option 0 was not
  // applied with it.
  board.Activate(board.Place(me, LOCATION_SZONE, kChooseOne)).Option(1).Resolve();
  EXPECT_EQ(monster.GetAttack(), 1000);
  EXPECT_EQ(monster.GetDefense(), 1500);
}

TEST(GoatSideStatistics, AChangeIsAllowedUntilDamageHasBeenCalculated) {
  for (Passcode code :
       {kWeakenByDie, kBeasts, kDoubleMachines, kWeakenForDiscard, kStrengthenByDie, kChooseOne}) {
    for (auto moment : {BeforeCalculation, InCalculation}) {
      SCOPED_TRACE(code);
      Board board(kGoat);
      // Has both races at once, so that the same attacker gives the Beast card and the Machine
      // card something to change.
      Card attacker = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE | RACE_BEAST});
      Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
      board.Place(me, LOCATION_HAND);
      Card card = board.Place(me, LOCATION_SZONE, code);
      Card late = board.Place(me, LOCATION_SZONE, code);
      // EVENT_BATTLED comes after damage calculation, when the second copy must be refused. The
      // check runs inside the watcher because that moment has passed once the attack is resolved.
      Watcher(attacker, EVENT_BATTLED)
          .SetOperation([late] { EXPECT_FALSE(late.GetActivateEffect().IsActivatable(me)); })
          .Register();
      Play play = board.Attack(attacker, attacked).RespondWhen(moment, card);
      (code == kChooseOne ? play.Option(0) : play).Resolve();
      EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
    }
  }
}

TEST(GoatSideStatistics, TheDoubledMachinesStillMarkedAreDestroyedAtTheEndPhase) {
  Board board(kGoat);
  Card kept = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card bounced = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card immune = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  // The second effect handed to the filter is the one about to apply, so only Spell effects are
  // kept off. This monster is neither doubled nor destroyed.
  board.Affect(immune, EFFECT_IMMUNE_EFFECT,
               [](Effect, Effect te) { return te.IsActiveType(TYPE_SPELL); });
  Effect boost = board.Affect(kept, EFFECT_UPDATE_ATTACK, 500);
  board.Activate(board.Place(me, LOCATION_SZONE, kDoubleMachines)).Resolve();
  // 1000 and the boost of 500 make 1500, doubled to 3000. Were the doubling worked out anew after
  // the boost is reset, it would give 2000.
  EXPECT_EQ(kept.GetAttack(), 3000);
  EXPECT_EQ(immune.GetAttack(), 1000);
  boost.Reset();
  EXPECT_EQ(kept.GetAttack(), 3000) << "a fixed number, taken at resolution";
  // Leaving the field ends the mark, so the same card summoned again is spared in the End Phase.
  Duel::SendtoHand(bounced, REASON_EFFECT);
  Duel::SpecialSummon(bounced, me, {.position = POS_FACEUP_ATTACK});
  board.EndTurn().Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(bounced.IsOnField());
  EXPECT_TRUE(immune.IsOnField());
}

// The destruction is this turn's alone: a Machine that survived it stays in later End Phases.
TEST(GoatSideStatistics, ADoubledMachineThatSurvivedItsDestructionStays) {
  Board board(kGoat);
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Effect kept = board.Affect(machine, EFFECT_INDESTRUCTABLE_EFFECT, true);
  board.Activate(board.Place(me, LOCATION_SZONE, kDoubleMachines)).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(machine.IsOnField());
  // Without its protection the Machine would now fall to a destruction still waiting from the turn
  // before.
  kept.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(machine.IsOnField());
}

}  // namespace
