#include "board.h"
#include "summon_kinds.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kCaller = 1833916, kChampion = 14301396, kRiser = 18548966, kSwitch = 21924381,
                   kGuardian = 23848752, kCaptor = 26885836, kScout = 28194325;

const Plain kHeroic = {.setcodes = {SET_HEROIC}};
const Plain kChallenger = {.setcodes = {SET_HEROIC_CHALLENGER}};

// In Attack Position, a Heroic discard brings a Heroic monster from the Deck and turns the caller
// to Defense Position; then only Heroic monsters may be Special Summoned this turn.
TEST(Heroic, TheCallerSummonsFromTheDeckAndLocksOthersOut) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card discard = board.Place(me, LOCATION_HAND, kHeroic);
  board.Place(me, LOCATION_HAND, Plain{});
  Card called = board.Place(me, LOCATION_DECK, kHeroic);
  board.Place(me, LOCATION_DECK, Plain{});
  board.Activate(caller).Choose({discard}).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(discard.IsLocation(LOCATION_GRAVE) && discard.IsReason(REASON_DISCARD));
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(caller.IsDefensePos());
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, kHeroic)));
  board.Place(me, LOCATION_HAND, kHeroic);
  board.Place(me, LOCATION_DECK, kHeroic);
  board.ChangePosition(me, caller, POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(caller.IsAttackPos());
  EXPECT_FALSE(board.CanActivate(caller));
}

TEST(Heroic, TheCallerNeedsAttackPositionAndAHeroicDiscard) {
  for (auto [position, discard, offered] : {std::tuple(POS_FACEUP_ATTACK, kHeroic, true),
                                            {POS_FACEUP_DEFENSE, kHeroic, false},
                                            {POS_FACEUP_ATTACK, Plain{}, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_MZONE, kCaller, {.position = position});
    board.Place(me, LOCATION_HAND, discard);
    board.Place(me, LOCATION_DECK, kHeroic);
    EXPECT_EQ(board.CanActivate(caller), offered);
  }
}

// With no Main Monster Zone left at resolution it does nothing at all: no position change and no
// lock.
TEST(Heroic, TheCallerWithoutRoomDoesNothing) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_HAND, kHeroic);
  board.Place(me, LOCATION_DECK, kHeroic);
  board.Activate(caller).Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 4); }).Resolve();
  EXPECT_TRUE(caller.IsAttackPos());
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND, Plain{})));
}

// Gone from the field and back before it resolves, it is another card: the summon goes on, and it
// stays in Attack Position.
TEST(Heroic, TheCallerThatLeftAndCameBackKeepsItsPosition) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_HAND, kHeroic);
  Card called = board.Place(me, LOCATION_DECK, kHeroic);
  board.Activate(caller)
      .Meanwhile([&] {
        Duel::SendtoHand(caller, REASON_EFFECT);
        Duel::SpecialSummon(caller, me, {.position = POS_FACEUP_ATTACK});
      })
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && caller.IsAttackPos());
}

// From the Graveyard it answers its player's damage, battle or effect, once per turn, in Attack
// Position; the opponent's damage does not call it.
TEST(Heroic, TheCallerReturnsWhenItsPlayerTakesDamage) {
  Board board;
  Card caller = board.Place(me, LOCATION_GRAVE, kCaller);
  Card second = board.Place(me, LOCATION_GRAVE, kCaller);
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 100, REASON_EFFECT); })
      .NeverOffering(caller)
      .Resolve();
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); })
      .By(me)
      .Trigger(caller)
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && caller.IsAttackPos());
  board.Do(opponent, [](const Call&) { Duel::Damage(me, 100, REASON_EFFECT); })
      .NeverOffering(second)
      .Resolve();

  Board battle({.turn_player = opponent});
  caller = battle.Place(me, LOCATION_GRAVE, kCaller);
  Card attacker = battle.Place(opponent, LOCATION_MZONE, Plain{});
  battle.Attack(attacker).By(me).Trigger(caller).InPosition(POS_FACEUP_ATTACK).Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE) && caller.IsAttackPos());
}

TEST(Heroic, TheRiserComesOutBesideTwoFaceupWarriors) {
  for (auto [second, offered] : {std::pair(Plain{}, true), {Plain{.race = RACE_FIEND}, false}}) {
    Board board;
    Card riser = board.Place(me, LOCATION_HAND, kRiser);
    board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_MZONE, second);
    board.Place(me, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
    EXPECT_EQ(board.CanActivate(riser), offered);
  }
}

// Its search takes a Heroic Spell or Trap, once per turn across its Normal and Special Summons.
TEST(Heroic, TheRiserSearchesAHeroicSpellOrTrap) {
  Board board;
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, Plain{});
  Card trap = board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP, .setcodes = {SET_HEROIC}});
  board.Place(me, LOCATION_DECK, kHeroic);
  Card spell = board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_HEROIC}});
  board.Activate(riser).Trigger(riser).Offering({trap, spell}).Choose({trap}).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND) && board.WasShown(trap, opponent));
  Card second = board.Place(me, LOCATION_HAND, kRiser);
  EXPECT_FALSE(board.CanActivate(second));
  board.Summon(second).NeverOffering(second).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_DECK));
}

// The searched card is shown only if it reached the hand, and the hand is not shuffled for it.
TEST(Heroic, TheRiserSearchShowsOnlyAnArrivalAndLeavesTheHandUnshuffled) {
  for (bool diverted : {false, true}) {
    SCOPED_TRACE(diverted ? "diverted" : "arrived");
    Board board;
    Card riser = board.Place(me, LOCATION_HAND, kRiser);
    Group held = board.Fill(me, LOCATION_HAND, 6);
    board.Place(me, LOCATION_MZONE, Plain{});
    board.Place(me, LOCATION_MZONE, Plain{});
    Card trap = board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP, .setcodes = {SET_HEROIC}});
    if (diverted) DivertFromHand(trap);
    board.Activate(riser).Trigger(riser).Resolve();
    EXPECT_TRUE(trap.IsLocation(diverted ? LOCATION_REMOVED : LOCATION_HAND));
    EXPECT_EQ(board.WasShown(trap, opponent), !diverted);
    EXPECT_EQ((Duel::GetFieldGroup(me, LOCATION_HAND) - trap).cards(), held.cards());
    EXPECT_EQ(std::ranges::count(board.Log(), "P1 shuffles the hand"), 0);
  }
}

// At exactly 500 Life Points or less it returns from the Graveyard, with its effects negated.
TEST(Heroic, TheRiserReturnsNegatedAtFiveHundredLifePoints) {
  for (int lp : {500, 501}) {
    Board board;
    Duel::SetLP(me, lp);
    Card riser = board.Place(me, LOCATION_GRAVE, kRiser);
    EXPECT_EQ(board.CanActivate(riser), lp == 500) << lp;
    if (lp != 500) continue;
    Card second = board.Place(me, LOCATION_GRAVE, kRiser);
    board.Activate(riser).Resolve();
    EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(riser.IsDisabled());
    EXPECT_FALSE(board.CanActivate(second));
  }
  Board board;
  Duel::SetLP(me, 500);
  Card riser = board.Place(me, LOCATION_GRAVE, kRiser);
  board.Activate(riser)
      .Meanwhile([&] { Duel::Remove(riser, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_REMOVED));
}

// The battle moves to another Heroic monster of Level 4 or lower at double ATK, and neither
// monster is destroyed by it.
TEST(Heroic, TheSwitchMovesTheBattleAtDoubleAttack) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSwitch);
  Card attacked = board.Place(me, LOCATION_MZONE, kHeroic);
  Card stand_in = board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_HEROIC}, .attack = 1200});
  board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_HEROIC}, .level = 5});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, attacked)
      .By(me)
      .Respond(trap)
      .Offering({stand_in})
      .Choose({stand_in})
      .Resolve();
  EXPECT_EQ(stand_in.GetAttack(), 2400);
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 400);
  EXPECT_TRUE(attacker.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(stand_in.IsLocation(LOCATION_MZONE));
}

// While the trap waits, an attacker or a stand-in that moved on or changed hands, or a stand-in
// turned face-down, leaves it doing nothing: no doubled ATK and no battle with the stand-in.
TEST(Heroic, TheSwitchDoesNothingOnceEitherMonsterMovedOn) {
  const auto banish_and_return = [](Card m) {
    Duel::Remove(m, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
    Duel::ReturnToField(m);
  };
  struct Case {
    const char* name;
    bool on_attacker;
    std::function<void(Card)> befalls;
    bool replay = false;
  };
  const Case cases[] = {
      {"attacker banished and returned", true, banish_and_return},
      {"attacker back to the hand", true, [](Card m) { Duel::SendtoHand(m, REASON_EFFECT); }},
      {"stand-in banished and returned", false, banish_and_return, true},
      {"stand-in turned face-down", false,
       [](Card m) { Duel::ChangePosition(m, POS_FACEDOWN_DEFENSE); }},
      {"stand-in taken", false, [](Card m) { Duel::GetControl(m, opponent); }, true},
      {"attacker taken", true, [](Card m) { Duel::GetControl(m, me); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board({.turn_player = opponent});
    Card trap = board.Place(me, LOCATION_SZONE, kSwitch);
    Card attacked =
        board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_HEROIC}, .defense = 2000},
                    {.position = POS_FACEUP_DEFENSE});
    Card stand_in =
        board.Place(me, LOCATION_MZONE, Plain{.setcodes = {SET_HEROIC}, .attack = 1200});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Play play = board.Attack(attacker, attacked);
    (void)play.By(me).Respond(trap).Choose({stand_in}).Meanwhile([&] {
      c.befalls(c.on_attacker ? attacker : stand_in);
    });
    // A new monster on the field lets the attacker call the attack off.
    if (c.replay) (void)play.By(opponent).No();
    play.Resolve();
    if (stand_in.IsFaceup()) {
      EXPECT_EQ(stand_in.GetAttack(), 1200);
    }
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_EQ(Duel::GetLP(me), 8000);
    EXPECT_TRUE(stand_in.IsOnField());
  }
}

TEST(Heroic, TheSwitchAnswersOnlyAnAttackOnAHeroicMonster) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kSwitch);
  Card attacked = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(me, LOCATION_MZONE, kHeroic);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Attack(attacker, attacked).NeverOffering(trap).Resolve();
  EXPECT_TRUE(attacked.IsLocation(LOCATION_GRAVE));
}

// Each Warrior of its player is saved once a turn, from effects and battle alike.
TEST(Heroic, TheGuardianSavesEachWarriorOnceATurn) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  board.Attach(guardian, Plain{.level = 1});
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  Card fiend = board.Place(me, LOCATION_MZONE, Plain{.race = RACE_FIEND});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Destroy(opponent, Group({warrior, fiend, theirs})).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(fiend.IsLocation(LOCATION_GRAVE) && theirs.IsLocation(LOCATION_GRAVE));
  board.Destroy(opponent, warrior).Resolve();
  EXPECT_TRUE(warrior.IsLocation(LOCATION_GRAVE));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.EndTurn().Resolve();
  board.Attack(attacker, guardian).By(me).Decline(guardian).Resolve();
  EXPECT_TRUE(guardian.IsLocation(LOCATION_MZONE));
}

TEST(Heroic, TheGuardianRevivesALevelOrRankFourWarriorAndGainsItsAttack) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  for (int i = 0; i < 4; ++i) board.Attach(guardian, Plain{.level = 1});
  Card four = board.Place(me, LOCATION_GRAVE, Plain{.attack = 1800});
  Card spare = board.Place(me, LOCATION_GRAVE, Plain{.attack = 1800});
  board.Place(me, LOCATION_GRAVE, Plain{.level = 5});
  board.Place(me, LOCATION_GRAVE, Plain{.race = RACE_FIEND});
  board.Activate(guardian, 0).ChooseAny(2).Offering({four, spare}).Choose({four}).Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(guardian.GetAttack(), 1000 + 1800);
  EXPECT_EQ(guardian.GetOverlayCount(), 2);
  EXPECT_FALSE(board.CanActivate(guardian, 0));

  // Turned face-down meanwhile, it still revives but gains nothing.
  Board hidden;
  guardian = hidden.Place(me, LOCATION_MZONE, kGuardian);
  for (int i = 0; i < 2; ++i) hidden.Attach(guardian, Plain{.level = 1});
  four = hidden.Place(me, LOCATION_GRAVE, Plain{.attack = 1800});
  hidden.Activate(guardian, 0)
      .Meanwhile([&] { Duel::ChangePosition(guardian, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(four.IsLocation(LOCATION_MZONE));
  hidden.ChangePosition(me, guardian, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(guardian.GetAttack(), 1000);
}

TEST(Heroic, TheChampionsTakeTwoWarriorsOfTheirLevel) {
  for (auto [xyz, level] : {std::pair(kGuardian, 1), {kChampion, 4}}) {
    for (auto [material, summoned] : {std::pair(Plain{.level = level}, true),
                                      {Plain{.race = RACE_FIEND, .level = level}, false},
                                      {Plain{.level = level + 1}, false}}) {
      Board board;
      Card card = board.Place(me, LOCATION_EXTRA, xyz);
      board.Fill(me, LOCATION_MZONE, 2, material);
      EXPECT_EQ(board.CanSpecialSummon(card), summoned) << xyz;
    }
  }
}

// Half the ATK of the opponent's face-up monster in the battle, rounded up, whoever attacks; not on
// a direct attack.
TEST(Heroic, TheGuardianGainsHalfTheOpposingAttack) {
  Board board;
  Card guardian = board.Place(me, LOCATION_MZONE, kGuardian);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1501});
  Card hidden =
      board.Place(opponent, LOCATION_MZONE, {.attack = 3000}, {.position = POS_FACEDOWN_DEFENSE});
  board.Attack(guardian, hidden).NeverOffering(guardian).Resolve();
  board.EndTurn().Resolve();
  Card third = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Attack(theirs, guardian).By(me).Trigger(guardian).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000 + 751 - 501);
  board.Attack(third, guardian).NeverOffering(guardian).Resolve();  // once per turn
  Board direct({.turn = 4});
  Card other = direct.Place(me, LOCATION_MZONE, kGuardian);
  Card partner = direct.Place(me, LOCATION_MZONE, Plain{});
  direct.Attack(other).NeverOffering(other).Resolve();
  direct.Attack(partner, direct.Place(opponent, LOCATION_MZONE, {.attack = 0}))
      .NeverOffering(other)
      .Resolve();
}

// While its link waits, the opposing monster is turned face-down and back or taken (still in the
// battle, its ATK gives), or banished and returned (a new card, out of the battle, it gives
// nothing).
TEST(Heroic, TheGuardianGainsOnlyForAMonsterStillInTheBattle) {
  struct Case {
    Disturbance way;
    int gained;
  };
  for (auto [way, gained] : {Case{Disturbance::kTurnedAndBack, 750},
                             {Disturbance::kTaken, 750},
                             {Disturbance::kPutBack, 0}}) {
    SCOPED_TRACE(static_cast<int>(way));
    Board board({.turn_player = opponent});
    Card guardian = board.Place(me, LOCATION_MZONE, kGuardian, {.position = POS_FACEUP_DEFENSE});
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
    board.Affect(theirs, EFFECT_INDESTRUCTABLE_BATTLE, 1);
    board.Attack(theirs, guardian)
        .By(me)
        .Trigger(guardian)
        .Meanwhile([&] { Undergo(theirs, way); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 + gained);
  }
}

// It takes the monster it destroyed as its equip and gains that monster's ATK, one at a time.
TEST(Heroic, TheCaptorEquipsOneMonsterItDestroyed) {
  Board board;
  Card captor = board.Place(me, LOCATION_MZONE, kCaptor);
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 600});
  board.Attack(captor, first).Trigger(captor).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_SZONE) && first.GetEquipTarget() == captor);
  EXPECT_TRUE(first.IsControler(me));
  EXPECT_EQ(captor.GetAttack(), 1700 + 500);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Attack(captor, second).NeverOffering(captor).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));

  Board full;
  captor = full.Place(me, LOCATION_MZONE, kCaptor);
  full.Fill(me, LOCATION_SZONE, 5, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS});
  full.Attack(captor, full.Place(opponent, LOCATION_MZONE, {.attack = 500}))
      .NeverOffering(captor)
      .Resolve();
}

// The destroyed attacker's own trigger banishes it from the Graveyard as its cost before the
// captor's link is activated: the monster in banishment is not the one destroyed, and stays there.
TEST(Heroic, TheCaptorEquipsNoMonsterThatMovedOnBeforeItsLink) {
  Board board({.turn_player = opponent});
  Card captor = board.Place(me, LOCATION_MZONE, kCaptor);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 100});
  board.BanishesItselfOn(theirs, EVENT_BATTLE_DESTROYED);
  board.Attack(theirs, captor).Trigger(theirs).NeverOffering(captor).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
}

// While its link waits: turned face-down and up it is still the captor and equips; banished and
// returned it is a new card and equips nothing; the victim that left the Graveyard and came back to
// it is a new card there and is not equipped.
TEST(Heroic, TheCaptorEquipsOnlyWhileItAndItsVictimStayTheSame) {
  struct Case {
    const char* what;
    bool captor_moves;
    void (*befalls)(Card);
    bool equips;
  };
  for (auto [what, captor_moves, befalls, equips] :
       {Case{"captor turned face-down and up", true, TurnFaceDownAndUp, true},
        {"captor banished and returned", true, BanishAndReturn, false},
        {"victim banished and sent back", false,
         [](Card v) {
           Duel::Remove(v, POS_FACEUP, REASON_EFFECT);
           Duel::SendtoGrave(v, REASON_EFFECT | REASON_RETURN);
         },
         false}}) {
    SCOPED_TRACE(what);
    Board board;
    Card captor = board.Place(me, LOCATION_MZONE, kCaptor);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(captor, theirs)
        .Trigger(captor)
        .Meanwhile([&] { befalls(captor_moves ? captor : theirs); })
        .Resolve();
    EXPECT_EQ(theirs.IsLocation(LOCATION_SZONE), equips);
    if (!captor_moves) {
      EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
    }
    EXPECT_EQ(captor.GetAttack(), equips ? 1700 + 500 : 1700);
  }
}

TEST(Heroic, TheCaptorTurnedFacedownEquipsNothing) {
  Board board;
  Card captor = board.Place(me, LOCATION_MZONE, kCaptor);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(captor, theirs)
      .Trigger(captor)
      .Meanwhile([&] { Duel::ChangePosition(captor, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

// Summoned by a Heroic Challenger's effect, it searches a Heroic Challenger monster.
TEST(Heroic, TheScoutSearchesWhenAChallengerSummonsIt) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_HAND, kHeroic);
  Card scout = board.Place(me, LOCATION_DECK, kScout);
  Card found = board.Place(me, LOCATION_DECK, kChallenger);
  board.Place(me, LOCATION_DECK, kHeroic);
  board.Place(me, LOCATION_DECK, Plain{.type = TYPE_SPELL, .setcodes = {SET_HEROIC_CHALLENGER}});
  board.Activate(caller).Choose({scout}).Trigger(scout).Offering({found}).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
  Card again = board.Place(me, LOCATION_MZONE, kCaller);
  Card discard = board.Place(me, LOCATION_HAND, kHeroic);
  board.Place(me, LOCATION_DECK, kChallenger);
  Card second = board.Place(me, LOCATION_DECK, kScout);
  board.Activate(again).Choose({discard}).Choose({second}).NeverOffering(second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_MZONE));

  Board plain;
  Card other = plain.Place(me, LOCATION_HAND, kScout);
  plain.Place(me, LOCATION_DECK, kChallenger);
  plain.SummonByEffect(other).NeverOffering(other).Resolve();
}

// A Pendulum Summon between Heroic Challenger Scales has no summoning effect: nothing is offered.
// The effect of a Heroic Challenger monster is answered.
TEST(Heroic, TheScoutAnswersAChallengersEffectButNotAPendulumSummon) {
  for (SummonKind kind : {SummonKind::kPendulum, SummonKind::kEffect}) {
    SCOPED_TRACE(NameOf(kind));
    Board board;
    Card scout = board.Place(me, LOCATION_HAND, kScout);
    Card found = board.Place(me, LOCATION_DECK, kChallenger);
    LaidSummon summon = LaySummon(board, kind, kChallenger, me, scout);
    if (kind == SummonKind::kEffect) {
      summon.play.Trigger(scout).Choose({found}).Resolve();
    } else {
      summon.play.NeverOffering(scout).Resolve();
    }
    EXPECT_TRUE(scout.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(found.IsLocation(LOCATION_HAND), kind == SummonKind::kEffect);
  }
}

// Before damage calculation against an opponent's monster, its ATK doubles for that calculation.
TEST(Heroic, TheChampionDoublesItsAttackForOneCalculation) {
  Board board;
  Card champion = board.Place(me, LOCATION_MZONE, kChampion);
  board.Attach(champion);
  board.Attach(champion);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 4000});
  for (int i = 0; i < 2; ++i) board.Attach(champion);
  Card quick =
      board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(quick).SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL).Register();
  Effect doubling;
  for (Effect e : champion.GetOwnEffects()) {
    if (e.GetCode() == EVENT_PRE_DAMAGE_CALCULATE) doubling = e;
  }
  board.Attack(champion, theirs)
      .Respond(champion, 0)
      .ChooseAny(2)
      .By(opponent)
      .Respond(quick)
      .Inspect([&] { EXPECT_FALSE(doubling.CheckCountLimit(me)); })
      .Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800);
  EXPECT_EQ(champion.GetAttack(), 2400);
}

// Banished and returned while its doubling waits, it is a new card, out of the battle, with no
// materials: it gains nothing, and nothing is dealt.
TEST(Heroic, TheChampionThatCameBackDoesNotDouble) {
  Board board;
  Card champion = board.Place(me, LOCATION_MZONE, kChampion);
  for (int i = 0; i < 2; ++i) board.Attach(champion);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(champion, theirs)
      .Respond(champion, 0)
      .ChooseAny(2)
      .Meanwhile([&] { BanishAndReturn(champion); })
      .Resolve();
  EXPECT_TRUE(champion.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(champion.GetAttack(), 2400);
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

// In either player's Main Phase it becomes an equip that gives 2000 ATK and DEF.
TEST(Heroic, TheChampionEquipsItselfInEitherMainPhase) {
  Board board({.turn_player = opponent});
  Card champion = board.Place(me, LOCATION_MZONE, kChampion);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  board.Place(opponent, LOCATION_MZONE, Plain{});
  Effect equip;
  for (Effect e : champion.GetOwnEffects()) {
    if (e.GetCategory() == CATEGORY_EQUIP) equip = e;
  }
  board.Activate(champion, 1)
      .Choose({warrior})
      .Inspect([&] { EXPECT_FALSE(equip.CheckCountLimit(me)) << "once per turn"; })
      .Resolve();
  EXPECT_EQ(champion.GetEquipTarget(), warrior);
  EXPECT_EQ(warrior.GetAttack(), 3000);
  EXPECT_EQ(warrior.GetDefense(), 3000);
}

// Its target test takes any face-up monster but itself, on either field; it picks only its own.
TEST(Heroic, TheChampionsTargetTestTakesAnyOtherFaceupMonster) {
  Board board;
  Card champion = board.Place(me, LOCATION_MZONE, kChampion);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card hidden = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  Card spell = board.Place(opponent, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(champion, 1)
      .Choose({warrior})
      .Inspect([&] {
        Effect e = Duel::GetChainInfo(1).triggering_effect;
        const std::pair<Card, bool> cases[] = {
            {warrior, true}, {theirs, true}, {champion, false}, {hidden, false}, {spell, false}};
        for (auto [card, accepted] : cases) {
          Call test{.e = e, .tp = me, .chk = 0, .chkc = card};
          EXPECT_EQ(static_cast<bool>(e.GetTarget()(test)), accepted) << card.GetFieldID();
        }
      })
      .Resolve();
  EXPECT_EQ(champion.GetEquipTarget(), warrior);
}

// It needs a free Spell & Trap Zone, and goes to the Graveyard when none is left as it resolves.
TEST(Heroic, TheChampionWithoutAZoneGoesToTheGraveyard) {
  Board board;
  Card champion = board.Place(me, LOCATION_MZONE, kChampion);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  board.Fill(me, LOCATION_SZONE, 4, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.Activate(champion, 1)
      .Choose({warrior})
      .Meanwhile(
          [&] { board.Place(me, LOCATION_SZONE, Plain{.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(champion.IsLocation(LOCATION_GRAVE));
  Card other = board.Place(me, LOCATION_MZONE, kChampion);
  EXPECT_FALSE(board.CanActivate(other, 1));
}

// Its target turned face-down and up, or taken, while the link waits is still the one it holds;
// banished and returned it is a new card, and the Champion goes to the Graveyard by rule.
TEST(Heroic, TheChampionEquipsOnlyTheMonsterItTargeted) {
  struct Case {
    WhileItWaits befalls;
    bool equips;
  };
  for (auto [befalls, equips] :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(befalls.what);
    Board board;
    Card champion = board.Place(me, LOCATION_MZONE, kChampion);
    Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
    board.Activate(champion, 1)
        .Choose({warrior})
        .Meanwhile([&] { befalls.befalls(warrior); })
        .Resolve();
    EXPECT_EQ(champion.GetEquipTarget() == warrior, equips);
    EXPECT_EQ(champion.IsLocation(LOCATION_GRAVE), !equips);
    EXPECT_EQ(warrior.GetAttack(), equips ? 3000 : 1000);
  }
}

// Gone from the field before it resolves, it equips to nothing and stays where it went.
TEST(Heroic, TheChampionThatLeftTheFieldDoesNotEquip) {
  Board board;
  Card champion = board.Place(me, LOCATION_MZONE, kChampion);
  Card warrior = board.Place(me, LOCATION_MZONE, Plain{});
  board.Activate(champion, 1)
      .Choose({warrior})
      .Meanwhile([&] { Duel::Remove(champion, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(champion.IsLocation(LOCATION_REMOVED));
  EXPECT_FALSE(champion.GetEquipTarget());
  EXPECT_EQ(warrior.GetAttack(), 1000);
}

// A Warrior under a seal on the Graveyard still goes: this selection is not wrapped in it.
TEST(Heroic, TheChampionShufflesThreeWarriorsFromTheGraveyard) {
  struct Case {
    int warriors;
    bool sealed;
  };
  for (auto [warriors, sealed] : {Case{3, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(testing::Message() << warriors << " sealed " << sealed);
    Board board;
    Card champion = board.Place(me, LOCATION_GRAVE, kChampion);
    Group picked = board.Fill(me, LOCATION_GRAVE, warriors, Plain{});
    if (sealed) board.Affect(picked.GetFirst(), EFFECT_NECRO_VALLEY);
    board.Place(me, LOCATION_GRAVE, Plain{.race = RACE_FIEND});
    EXPECT_EQ(board.CanActivate(champion, 2), warriors == 3);
    if (warriors != 3) continue;
    board.Activate(champion, 2).Resolve();
    EXPECT_TRUE(champion.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetMatchingGroupCount(
                  Own(me, LOCATION_DECK).Where([](Card c) { return c.IsRace(RACE_WARRIOR); })),
              3);
  }
}

// The Caller's summon from the Deck is chosen at resolution and declared for no player: here the
// cards are the opponent's.
TEST(Heroic, TheCallersSummonIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card caller = board.Place(opponent, LOCATION_MZONE, kCaller);
  Card discard = board.Place(opponent, LOCATION_HAND, kHeroic);
  board.Place(opponent, LOCATION_DECK, kHeroic);
  board.Activate(caller)
      .Choose({discard})
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

// The riser's and the scout's searches declare 1 card from the Deck, for no player.
TEST(Heroic, TheRisersAndTheScoutsSearchesAreDeclared) {
  auto searched = [] { ExpectDeclaredFrom(1, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); };
  {
    Board board;
    Card riser = board.Place(me, LOCATION_HAND, kRiser);
    Card trap = board.Place(me, LOCATION_DECK, Plain{.type = TYPE_TRAP, .setcodes = {SET_HEROIC}});
    board.Summon(riser).Trigger(riser).Inspect(searched).Resolve();
    EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  board.Place(me, LOCATION_HAND, kHeroic);
  Card scout = board.Place(me, LOCATION_DECK, kScout);
  Card found = board.Place(me, LOCATION_DECK, kChallenger);
  board.Activate(caller).Choose({scout}).Trigger(scout).Inspect(searched).Choose({found}).Resolve();
  EXPECT_TRUE(found.IsLocation(LOCATION_HAND));
}

}  // namespace
