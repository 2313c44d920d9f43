/*
 * Checks four cards that attach to a monster or hold it in place: when in a battle they may be
 * activated, what they change, and what happens when the monster or the card itself leaves.
 * Bonuses that exist only during a battle are read by a Watcher at the right event, as they cannot
 * be seen once Resolve has returned. Changes made through Meanwhile fall between activation and
 * resolution, and Settle follows changes made outside a chain.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kMachineGuard = 504700017, kShackle = 504700050, kBattleEquip = 504700111,
                   kOwnEquip = 504700173;

// The two moments tried below, one earlier in the Damage Step and one in the damage calculation
// itself. Both come before the damage is settled.
bool BeforeCalculation() { return Duel::IsPhase(PHASE_DAMAGE) && !Duel::IsDamageCalculated(); }
bool InCalculation() { return Duel::IsPhase(PHASE_DAMAGE_CAL); }

TEST(GoatCombatEquips, EachIsAllowedUntilDamageHasBeenCalculated) {
  for (Passcode code : {kMachineGuard, kShackle, kBattleEquip, kOwnEquip}) {
    for (auto moment : {BeforeCalculation, InCalculation}) {
      SCOPED_TRACE(code);
      // The opponent attacks, so the player's cards are used in answer on the other side's turn.
      Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
      Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
      // A Machine, so that the machine guard has a monster to join, and strong enough at 2000
      // against 500 to survive the battle.
      Card mine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE, .attack = 2000});
      Card card = board.Place(me, LOCATION_SZONE, code);
      Card late = board.Place(me, LOCATION_SZONE, code);
      // A second copy is tried once damage has been calculated and must be refused, which marks
      // the end of the allowed time.
      Watcher(mine, EVENT_BATTLED)
          .SetOperation([late] { EXPECT_FALSE(late.GetActivateEffect().IsActivatable(me)); })
          .Register();
      Play play = board.Attack(attacker, mine).RespondWhen(moment, card);
      (code == kBattleEquip ? play.Choose(mine) : play).Resolve();
      // The shackle is exempt because it holds the attacker, which loses the battle and takes the
      // card with it.
      EXPECT_TRUE(card.IsOnField() || code == kShackle) << "it stays tied to its monster";
    }
  }
}

TEST(GoatCombatEquips, TheBattleEquipAddsHalfTheAttackedMonstersAtkInItsOwnAttacks) {
  struct Case {
    bool attacks, direct;
    int during;
  };
  for (auto [attacks, direct, during] :
       {Case{true, false, 2800}, Case{false, false, 1800}, Case{true, true, 1800}}) {
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = attacks ? me : opponent});
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 1500});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card equip = board.Place(me, LOCATION_SZONE, kBattleEquip);
    Card watcher = board.PlaceTargetWatcher(opponent);
    // The opponent's watcher answers because the equip targets; the 100 life points checked next
    // are its trace.
    board.Activate(equip).Offering({mine, theirs}).Choose(mine).Respond(watcher).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8100);
    EXPECT_EQ(mine.GetAttack(), 1800);
    EXPECT_EQ(mine.GetDefense(), 1300);
    // Clears the opponent's only monster, so that the attack can be direct.
    if (direct) Duel::SendtoHand(theirs, REASON_EFFECT);
    int seen = 0;
    // Reads the ATK just before damage calculation, while the battle bonus applies.
    Watcher(mine, EVENT_PRE_DAMAGE_CALCULATE)
        .SetOperation([mine, &seen] { seen = mine.GetAttack(); })
        .Register();
    Play play = attacks ? board.Attack(mine, direct ? Card() : theirs) : board.Attack(theirs, mine);
    play.Resolve();
    EXPECT_EQ(seen, during);
  }
}

TEST(GoatCombatEquips, AnEquipWhoseTargetIsGoneGoesToTheGraveyard) {
  for (Passcode code : {kBattleEquip, kOwnEquip}) {
    Board board(kGoat);
    Card monster = board.Place(me, LOCATION_MZONE);
    Card equip = board.Place(me, LOCATION_SZONE, code);
    board.Activate(equip)
        .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE)) << code;
  }
}

TEST(GoatCombatEquips, TheOwnEquipGoesOnlyToYourMonster) {
  Board board(kGoat);
  board.Place(opponent, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_SZONE, kOwnEquip);
  EXPECT_FALSE(board.CanActivate(equip));
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Activate(equip).Resolve();
  EXPECT_EQ(mine.GetAttack(), 1500);
  // The monster stays on the field and only changes sides, which is enough to end the equip.
  Duel::GetControl(mine, opponent);
  board.Settle().Resolve();
  EXPECT_FALSE(equip.IsOnField()) << "no longer your monster";
}

TEST(GoatCombatEquips, DestroyedByAnEffectWhileEquippedItDestroysACard) {
  Board board(kGoat);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card equip = board.Place(me, LOCATION_SZONE, kOwnEquip);
  board.Activate(equip).Resolve();
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Destroy(opponent, equip)
      .Forced(equip)
      .By(me)
      .Offering({mine, theirs})
      .Choose(mine)
      .Inspect([&] {
        // The destruction is declared, but the trigger itself carries no category.
        EXPECT_EQ(Duel::GetChainInfo(1).triggering_effect.GetCategory(), CATEGORY_NONE);
        ExpectDeclared(1, CATEGORY_DESTROY, mine, PLAYER_0);
      })
      .Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE)) << "your own cards may be chosen";
}

TEST(GoatCombatEquips, LeavingOtherwiseOrUnequippedDestroysNothing) {
  {
    Board board(kGoat);
    Card mine = board.Place(me, LOCATION_MZONE);
    Card equip = board.Place(me, LOCATION_SZONE, kOwnEquip);
    board.Activate(equip).Resolve();
    // Returned to the hand instead of destroyed, the equip must not trigger, although there is a
    // monster it could destroy.
    board.SendToHand(opponent, equip).NeverOffering(equip).Resolve();
    EXPECT_TRUE(mine.IsOnField());
  }
  Board board(kGoat);
  Card equip = board.Place(me, LOCATION_SZONE, kOwnEquip);
  // Offers something to destroy, so that the silence below is due to the equip not being attached.
  board.Place(opponent, LOCATION_MZONE);
  board.Destroy(opponent, equip).NeverOffering(equip).Resolve();
}

TEST(GoatCombatEquips, TheShackledMonsterCannotAttackOrChangePositionAndLosesAtk) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(me, LOCATION_MZONE);
  Card card = board.Place(me, LOCATION_SZONE, kShackle);
  // The player's own monster is not among the choices.
  board.Activate(card).By(me).Offering({theirs}).Resolve();
  // The loss is 700, from 2000 to 1300.
  EXPECT_EQ(theirs.GetAttack(), 1300);
  EXPECT_FALSE(board.CanAttack(theirs));
  EXPECT_FALSE(board.CanReposition(theirs));
  board.Destroy(me, theirs).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(GoatCombatEquips, TheMachineGuardNegatesTheSpellsAlreadyTargetingIt) {
  Board board(kGoat);
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card earlier = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // The Spell's link to the Machine exists before the guard resolves, so the guard spends itself
  // on it. The later Spell, linked in the same way, keeps working.
  earlier.SetCardTarget(machine);
  Card card = board.Place(me, LOCATION_SZONE, kMachineGuard);
  board.Activate(card).Resolve();
  EXPECT_EQ(machine.GetAttack(), 1500);
  EXPECT_TRUE(earlier.IsDisabled());
  Card later = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  later.SetCardTarget(machine);
  EXPECT_FALSE(later.IsDisabled()) << "a Spell placed later";
}

TEST(GoatCombatEquips, WithoutThemTheNextTargetingSpellEffectIsNegated) {
  Board board(kGoat);
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  board.Activate(board.Place(me, LOCATION_SZONE, kMachineGuard)).Resolve();
  Action destroy = action::DestroyTarget(Anyones(LOCATION_MZONE));
  // The Trap destroys the Machine and does not use up a negation, so a new Machine and a new guard
  // are needed for the Spells.
  board.Activate(board.PlaceQuick(opponent, TYPE_TRAP, destroy)).Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE)) << "a Trap is not answered";
  Card again = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  Card guard = board.Place(me, LOCATION_SZONE, kMachineGuard);
  board.Activate(guard).Resolve();
  // The first Spell is negated and the Machine stays. The second repeats the same effect and
  // succeeds, and the guard then leaves with its monster.
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL, destroy)).Resolve();
  EXPECT_TRUE(again.IsOnField());
  board.Activate(board.PlaceQuick(opponent, TYPE_SPELL, destroy)).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE)) << "only the first";
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
}

TEST(GoatCombatEquips, AGuardWhoseMachineIsNoLongerOneAddsNoNegation) {
  Board board(kGoat);
  Card machine = board.Place(me, LOCATION_MZONE, {.race = RACE_MACHINE});
  board.Activate(board.Place(me, LOCATION_SZONE, kMachineGuard))
      .Meanwhile([&] { board.Affect(machine, EFFECT_CHANGE_RACE, RACE_FISH); })
      .Resolve();
  board
      .Activate(
          board.PlaceQuick(opponent, TYPE_SPELL, action::DestroyTarget(Anyones(LOCATION_MZONE))))
      .Resolve();
  EXPECT_TRUE(machine.IsLocation(LOCATION_GRAVE));
}

}  // namespace
