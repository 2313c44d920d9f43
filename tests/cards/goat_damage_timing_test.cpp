/*
 * Plays battles and chains on a test board under DUEL_MODE_GOAT and checks when three Traps and
 * one monster may act, and which Life Points, ATK and places result. A test places its cards, then
 * chains calls on the Play that an attack or activation returns: they script who responds at which
 * moment, what is chosen or announced, and what happens in between. Resolve ends each script
 * before the results are read. Expected Life Points are worked out from a start of 8000 unless the
 * test sets another amount.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Names no turn player, and the tests here that use it let `me` attack first. A test in which the
// opponent attacks has to spell out its own options with turn_player.
constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kHalver = 504700032, kTargetShy = 504700038, kLastStand = 504700051,
                   kLifeForAtk = 504700070;

// The phase alone is not enough, because PHASE_DAMAGE also covers the time after the calculation;
// the second check leaves only the part before it.
bool BeforeCalculation() { return Duel::IsPhase(PHASE_DAMAGE) && !Duel::IsDamageCalculated(); }
bool InCalculation() { return Duel::IsPhase(PHASE_DAMAGE_CAL); }

// An effect that targets a monster and does nothing to it; with CATEGORY_EQUIP, an equip effect.
Action TargetOnly(Category category = CATEGORY_NONE) {
  // The category given to TargetOnly marks the effect alone, while the declaration made on
  // targeting stays CATEGORY_NONE. Monsters of both sides are legal targets, so a test with
  // several on the field has to choose.
  auto target = [](const Call& call) {
    return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, Both(LOCATION_MZONE));
  };
  // With an empty operation, a destruction seen after this effect resolves comes from the targeted
  // monster's own rule and not from the effect.
  return {category, EFFECT_FLAG_CARD_TARGET, target, [](const Call&) {}};
}

// ---- Life Points for ATK

struct FiendBattle {
  // The common setting of the Life Point tests: a 1500 ATK monster and the Trap for `me` against
  // one monster of the opponent. The race can be changed to make the Trap's condition fail.
  Board board{kGoat};
  Card fiend, theirs, trap;

  explicit FiendBattle(Plain their_monster, Race race = RACE_FIEND) {
    fiend = board.Place(me, LOCATION_MZONE, {.race = race, .attack = 1500});
    theirs = board.Place(opponent, LOCATION_MZONE, their_monster);
    trap = board.Place(me, LOCATION_SZONE, kLifeForAtk);
  }
};

TEST(GoatDamageTiming, PaidLifePointsWeakenTheOpponentsBattlingMonster) {
  // The Trap must work whichever side attacks. The Fiend attacks in the first round and defends
  // with 3000 DEF in the second, so the turn player changes too.
  for (bool attacking : {true, false}) {
    SCOPED_TRACE(attacking);
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = attacking ? me : opponent});
    Card fiend =
        board.Place(me, LOCATION_MZONE, {.race = RACE_FIEND, .attack = 1500, .defense = 3000},
                    {.position = attacking ? POS_FACEUP_ATTACK : POS_FACEUP_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800, .defense = 2500});
    Card trap = board.Place(me, LOCATION_SZONE, kLifeForAtk);
    // Its response shows that the Trap targets, and accounts for the 100 Life Points that lift the
    // opponent's total to 8100 below.
    Card watcher = board.PlaceTargetWatcher(opponent);
    (attacking ? board.Attack(fiend, theirs) : board.Attack(theirs, fiend))
        .NotYet(trap)
        .RespondWhen(InCalculation, trap)
        .Announce(700)
        .Respond(watcher)
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), 7300);
    // Attacking, 1500 meets 1800 - 700 = 1100 and costs the opponent 400. Defending, 3000 DEF
    // meets the same 1100 and costs them 1900.
    EXPECT_EQ(Duel::GetLP(opponent), attacking ? 8100 - 400 : 8100 - 1900);
    // In the first round the weakened monster lost, 1100 against 1500, so its values are read only
    // in the round where it attacked a defender and survived.
    if (attacking) continue;
    EXPECT_EQ(theirs.GetAttack(), 1100);
    EXPECT_EQ(theirs.GetDefense(), 1800);
    // The loss lasts until the turn ends, so 1100 goes back to 1800.
    board.EndTurn().Resolve();
    EXPECT_EQ(theirs.GetAttack(), 1800);
  }
}

// A monster turned face-down before the Trap resolves loses nothing, flipped or not.
TEST(GoatDamageTiming, PaidLifePointsWeakenNoFacedownMonster) {
  FiendBattle battle({.attack = 1800, .defense = 2500});
  battle.board.Attack(battle.fiend, battle.theirs)
      .RespondWhen(InCalculation, battle.trap)
      .Announce(700)
      .Meanwhile([&] { Duel::ChangePosition(battle.theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before its values are read, so that a loss merely hidden by the face-down
  // position would show. It is still there because 1500 ATK beats neither its 1800 ATK nor its
  // 2500 DEF.
  battle.board.ChangePosition(opponent, battle.theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(battle.theirs.GetAttack(), 1800);
  EXPECT_EQ(battle.theirs.GetDefense(), 2500);
}

TEST(GoatDamageTiming, TheLargestAmountIsBoundByLifePointsByTheMonsterAndBy5000) {
  struct Case {
    int life_points, attack, defense, largest;
  };
  // The amount is a multiple of 100, capped by the Life Points, by the higher of ATK and DEF, and
  // by 5000: 1550 Life Points allow 1500, and a monster with 1000 and 1250 allows 1200.
  for (auto [life_points, attack, defense, largest] :
       {Case{1550, 1800, 2500, 1500}, Case{8000, 6000, 0, 5000}, Case{8000, 1000, 1250, 1200},
        Case{150, 1600, 0, 100}}) {
    FiendBattle battle({.attack = attack, .defense = defense});
    Duel::SetLP(me, life_points);
    battle.board.Attack(battle.fiend, battle.theirs)
        .RespondWhen(InCalculation, battle.trap)
        .Announce(largest)
        .Resolve();
    // No row adds battle damage to the payment. In the last one 1600 - 100 = 1500 ties with the
    // Fiend, so 150 Life Points drop to just 50.
    EXPECT_EQ(Duel::GetLP(me), life_points - largest);
  }
}

TEST(GoatDamageTiming, TheLifePointCardIsRefusedOutsideItsBattle) {
  struct Case {
    Plain theirs;
    Race race;
    int life_points;
  };
  // Each row breaks one condition: the wrong race, a monster whose ATK and DEF are both below the
  // smallest payment of 100, and a player with 99 Life Points who cannot pay it.
  for (auto [theirs, race, life_points] : {Case{{.attack = 2000}, RACE_FISH, 8000},
                                           Case{{.attack = 90, .defense = 90}, RACE_FIEND, 8000},
                                           Case{{.attack = 2000}, RACE_FIEND, 99}}) {
    FiendBattle battle(theirs, race);
    Duel::SetLP(me, life_points);
    battle.board.Attack(battle.fiend, battle.theirs).NeverOffering(battle.trap).Resolve();
  }
  FiendBattle battle({.attack = 2000});
  EXPECT_FALSE(battle.board.CanActivate(battle.trap));
  // Covers the moment after the calculation, which the script below does not probe: at
  // EVENT_BATTLED the Trap must already be closed again.
  Watcher(battle.fiend, EVENT_BATTLED)
      .SetOperation(
          [trap = battle.trap] { EXPECT_FALSE(trap.GetActivateEffect().IsActivatable(me)); })
      .Register();
  // The same Trap is then used in its one open window, so the refusals around it cannot come from
  // a board on which it could never be activated.
  battle.board.Attack(battle.fiend, battle.theirs)
      .NotYet(battle.trap)
      .RespondWhen(InCalculation, battle.trap)
      .Announce(100)
      .Resolve();
  EXPECT_FALSE(BeforeCalculation());
}

TEST(GoatDamageTiming, AMonsterThatChangedHandsKeepsItsAtkButTheLifePointsStayPaid) {
  FiendBattle battle({.attack = 2000});
  battle.board.Attack(battle.fiend, battle.theirs)
      .RespondWhen(InCalculation, battle.trap)
      .Announce(500)
      .Meanwhile([&] { Duel::GetControl(battle.theirs, me); })
      .Resolve();
  // Only the 500 paid is missing: the payment is not given back, and no battle damage follows once
  // both monsters are on one side.
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_EQ(battle.theirs.GetAttack(), 2000);
}

// ---- Halving the attackers

TEST(GoatDamageTiming, TheOpponentsAttackersAreHalvedFromTheirAttackOn) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // The wall outlasts both attacks, and the opponent survives the damage they take from it: 5000 -
  // 1000 and 5000 - 1500 add up to 7500 of their 8000.
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 5000},
                          {.position = POS_FACEUP_DEFENSE});
  Card card = board.Place(me, LOCATION_SZONE, kHalver);
  board.Attack(first, mine).Respond(card).Resolve();
  EXPECT_EQ(first.GetAttack(), 1000);
  // Having a copy face-up is not enough; the second monster keeps its 3000 ATK until it declares
  // an attack itself.
  EXPECT_EQ(second.GetAttack(), 3000);
  board.Attack(second, mine).Resolve();
  EXPECT_EQ(second.GetAttack(), 1500);
  Duel::ChangePosition(first, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(first, POS_FACEUP_ATTACK);
  EXPECT_EQ(first.GetAttack(), 2000) << "no longer recorded once it was turned face-down";
}

// A monster that one copy recorded, and that another recorded again in a later life, is halved by
// the second alone, even once the first may act again, and no longer once the second has gone.
TEST(GoatDamageTiming, ACopyHalvesOnlyTheLifeOfTheAttackerThatItRecorded) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card first = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  // Allows the second attack in the same turn that the second copy needs in order to record the
  // monster.
  board.Affect(attacker, EFFECT_EXTRA_ATTACK).SetValue(1);
  // 1000 DEF equals the halved ATK, so the wall survives the first attack and is there to be
  // attacked again.
  Card wall = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 1000},
                          {.position = POS_FACEUP_DEFENSE});
  board.Attack(attacker, wall).Resolve();
  ASSERT_EQ(attacker.GetAttack(), 1000);
  Duel::ChangePosition(attacker, POS_FACEDOWN_DEFENSE);
  Duel::ChangePosition(attacker, POS_FACEUP_ATTACK);
  // The first copy has to be negated before the second attack, so that the second copy alone
  // records the attacker's new life.
  Effect negation = board.Affect(first, EFFECT_DISABLE);
  Card second = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
  board.Attack(attacker, wall).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 1000);
  // With the first copy active again, halving by both would give 500; 1000 shows that its old
  // record does not count.
  negation.Reset();
  EXPECT_EQ(attacker.GetAttack(), 1000);
  board.Destroy(me, second).Resolve();
  EXPECT_EQ(attacker.GetAttack(), 2000);
}

// The attacker banished and put back, by its own trigger's cost before the Trap is activated or
// while the Trap waits: a new card that declared no attack, it is not halved.
TEST(GoatDamageTiming, AnAttackerThatCameBackIsNotHalved) {
  for (bool waits : {false, true}) {
    SCOPED_TRACE(waits ? "while the Trap waits" : "before the Trap");
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card mine = board.Place(me, LOCATION_MZONE, {.attack = 0, .defense = 5000},
                            {.position = POS_FACEUP_DEFENSE});
    Card card = board.Place(me, LOCATION_SZONE, kHalver);
    if (!waits) board.MovesItselfOn(attacker, EVENT_ATTACK_ANNOUNCE, BanishAndReturnItself, true);
    Play play = board.Attack(attacker, mine);
    // The script is split at this reference so that one round can add the banishing during the
    // wait and the other goes straight on.
    Play& sprung = play.RespondWhen([] { return static_cast<bool>(Duel::GetAttacker()); }, card);
    (waits ? sprung.Meanwhile([&] { BanishAndReturn(attacker); }) : sprung).Resolve();
    // Guards against an empty pass: the attacker must really have returned, and the Trap must have
    // stayed on the field, before an unhalved ATK means anything.
    ASSERT_TRUE(attacker.IsLocation(LOCATION_MZONE) && card.IsOnField());
    EXPECT_EQ(attacker.GetAttack(), 2000);
  }
}

TEST(GoatDamageTiming, YourOwnAttackersAreNeverHalved) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 2000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(attacker, theirs).Resolve();
  // The full 2000 went through; a halved attack would have left 7000.
  EXPECT_EQ(Duel::GetLP(opponent), 6000);
  EXPECT_TRUE(card.IsOnField());
}

TEST(GoatDamageTiming, EachOfYourStandbyPhasesCosts2000OrTheCard) {
  struct Case {
    int life_points;
    bool pays;
  };
  // The rows are paying, declining, and being unable to pay. With 1999 there is no question to
  // answer, and the card goes without any Life Points being lost.
  for (auto [life_points, pays] : {Case{8000, true}, Case{8000, false}, Case{1999, false}}) {
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card card = board.Place(me, LOCATION_SZONE, kHalver, {.position = POS_FACEUP});
    Duel::SetLP(me, life_points);
    Play play = board.EndTurn();
    if (life_points >= 2000) {
      (pays ? play.By(me).Yes() : play.By(me).No()).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_EQ(card.IsOnField(), pays);
    EXPECT_EQ(Duel::GetLP(me), pays ? life_points - 2000 : life_points);
  }
}

// ---- The last stand against battle damage

TEST(GoatDamageTiming, TheLastStandOpensOnlyBefore2000BattleDamage) {
  // The limit is inclusive, so one point of ATK decides between the two direct attacks.
  for (int attack : {2000, 1999}) {
    Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = attack});
    Card card = board.Place(me, LOCATION_SZONE, kLastStand);
    EXPECT_FALSE(board.CanActivate(card));
    Play play = board.Attack(attacker);
    if (attack == 2000) {
      play.By(me).Yes().Resolve();
      // The gain comes before the damage: 8000 + 4000 - 2000 = 10000.
      EXPECT_EQ(Duel::GetLP(me), 8000 + 4000 - 2000);
    } else {
      play.NeverOffering(card).Resolve();
      EXPECT_EQ(Duel::GetLP(me), 8000 - 1999);
    }
  }
}

TEST(GoatDamageTiming, OnlyCopiesAndCounterTrapsMayBeChainedAndEachCopyGains4000) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card card = board.Place(me, LOCATION_SZONE, kLastStand);
  Card copy = board.Place(me, LOCATION_SZONE, kLastStand);
  // The flags allow this Trap in the damage step and in the calculation, so its timing cannot be
  // what keeps it out of the chain; only the limit set by the last stand can.
  Card quick =
      board.PlaceQuick(opponent, TYPE_TRAP, {}, EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  // Open only while the chain of the last stand is built.
  quick.GetActivateEffect().SetCondition(
      [](const Call&) { return Duel::IsPhase(PHASE_DAMAGE_CAL) && Duel::GetCurrentChain() > 0; });
  board.Attack(attacker).By(me).Yes().NeverOffering(quick).Respond(copy).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE) && copy.IsLocation(LOCATION_GRAVE));
  // Both copies resolve before the one battle damage of 3000, which leaves 13000.
  EXPECT_EQ(Duel::GetLP(me), 8000 + 8000 - 3000);
}

TEST(GoatDamageTiming, TheLastStandMayComeFromTheHandWhereItCanBeActivated) {
  Board board({.mode = DUEL_MODE_GOAT, .turn_player = opponent});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  Card card = board.Place(me, LOCATION_HAND, kLastStand);
  board.Affect(card, EFFECT_TRAP_ACT_IN_HAND);
  board.Attack(attacker).By(me).Yes().Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(me), 8000 + 4000 - 2500);
}

// ---- The monster that cannot stand being targeted

TEST(GoatDamageTiming, TargetedOutsideTheDamageStepItIsDestroyedAsTheEffectResolves) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTargetShy);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, TargetOnly());
  // The check runs while the effect still waits on the chain, to tell destruction at resolution
  // from destruction at the moment of targeting.
  board.Activate(trap).Inspect([card] { EXPECT_TRUE(card.IsOnField()); }).Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

// Returned to the hand and summoned again before the effect resolves, it is a new card that the
// effect no longer targets.
TEST(GoatDamageTiming, SummonedAgainBeforeTheEffectResolvesItIsNotDestroyed) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTargetShy);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, TargetOnly());
  board.Activate(trap)
      .Meanwhile([card] {
        Duel::SendtoHand(card, REASON_EFFECT);
        Duel::SpecialSummon(card, me);
      })
      .Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_MZONE));
}

TEST(GoatDamageTiming, TargetedInTheDamageStepItWaitsUntilDamageIsCalculated) {
  // Targeted before the calculation, the monster must stay for it; targeted during the
  // calculation, it must still finish the battle.
  for (auto moment : {BeforeCalculation, InCalculation}) {
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_MZONE, kTargetShy, {.position = POS_FACEUP_ATTACK});
    Card attacked = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, TargetOnly(),
                                 EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
    bool there_at_calculation = false;
    Watcher(attacked, EVENT_PRE_DAMAGE_CALCULATE)
        .SetOperation([card, &there_at_calculation] { there_at_calculation = card.IsOnField(); })
        .Register();
    board.Attack(card, attacked).RespondWhen(moment, trap).Choose(card).Resolve();
    // The flag proves something only when the targeting came before the calculation, so the other
    // round is exempt from it.
    EXPECT_TRUE(there_at_calculation || moment == InCalculation);
    EXPECT_TRUE(attacked.IsLocation(LOCATION_GRAVE)) << "it still battled";
    EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
  }
}

TEST(GoatDamageTiming, ANegatedMonsterOrAnEquipThatLeftDestroysNothing) {
  // Row 0 is the control, in which the equip effect does destroy the monster. Row 1 negates the
  // monster, and row 2 removes the equip card before it resolves.
  for (int row : {0, 1, 2}) {
    SCOPED_TRACE(row);
    Board board(kGoat);
    Card card = board.Place(me, LOCATION_MZONE, kTargetShy);
    if (row == 1) board.Affect(card, EFFECT_DISABLE);
    Card trap = board.PlaceQuick(opponent, TYPE_TRAP, TargetOnly(CATEGORY_EQUIP));
    board.Activate(trap)
        .Meanwhile([trap, row] {
          if (row == 2) Duel::Destroy(trap, REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(card.IsOnField(), row != 0);
  }
}

TEST(GoatDamageTiming, ALastingTargetDestroysItAtOnce) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTargetShy);
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS},
                             {.position = POS_FACEUP});
  // The link is set directly, with no activation and no chain, so there is no resolution to wait
  // for and settling the board is enough.
  lasting.SetCardTarget(card);
  board.Settle().Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_GRAVE));
}

TEST(GoatDamageTiming, ADirectHitDiscardsARandomCardAndItSurvivesBattles) {
  Board board(kGoat);
  Card card = board.Place(me, LOCATION_MZONE, kTargetShy, {.position = POS_FACEUP_ATTACK});
  board.Fill(opponent, LOCATION_HAND, 2);
  board.Attack(card).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_GRAVE), 1);
  // Two turn ends bring back the player's own turn for another attack. In between the opponent
  // draws, which raises their hand from 1 to 2.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card stronger = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(card, stronger).Resolve();
  EXPECT_TRUE(card.IsOnField());
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2) << "nothing discarded";
}

}  // namespace
