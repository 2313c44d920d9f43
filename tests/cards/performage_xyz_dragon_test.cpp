#include "board.h"

namespace {

constexpr Passcode kEater = 1621413, kHalver = 16195942, kGuard = 17016362;

Card XyzWith(Board& board, Passcode code, int materials, Passcode first = 0) {
  Card xyz = board.Place(me, LOCATION_MZONE, code);
  if (first != 0) board.Attach(xyz, first);
  for (int i = first != 0 ? 1 : 0; i < materials; ++i) board.Attach(xyz);
  return xyz;
}

// Half of 1001 rounds up to 501, taken from the target and given to this card; with no count limit
// it goes again while two materials are left, and the changes outlast the turn.
TEST(PerformageXyzDragon, TheHalverTakesHalfRoundedUp) {
  Board board;
  Card halver = XyzWith(board, kHalver, 4);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1001});
  Card weak = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Activate(halver).ChooseAny(2).Offering({target}).Choose({target}).Resolve();
  EXPECT_EQ(target.GetAttack(), 501);
  EXPECT_EQ(halver.GetAttack(), 2500 + 501);
  EXPECT_EQ(halver.GetOverlayCount(), 2);
  board.Activate(halver).ChooseAny(2).Choose({target}).Resolve();
  EXPECT_EQ(target.GetAttack(), 251);
  EXPECT_EQ(halver.GetAttack(), 2500 + 501 + 251);
  EXPECT_FALSE(board.CanActivate(halver));
  board.EndTurn().Resolve();
  EXPECT_EQ(target.GetAttack(), 251);
  EXPECT_TRUE(weak.IsLocation(LOCATION_MZONE));
}

// The target keeps its loss when this card has left before the effect resolves.
TEST(PerformageXyzDragon, TheTargetLosesItsAttackWithoutTheHalver) {
  Board board;
  Card halver = XyzWith(board, kHalver, 2);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Activate(halver)
      .ChooseAny(2)
      .Choose({target})
      .Meanwhile([&] { Duel::SendtoHand(halver, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(target.GetAttack(), 1000);
  // A target turned face-down keeps its ATK, and this card gains nothing; turned face-down
  // itself, this card gains nothing, while the target still loses.
  for (bool self_turned : {false, true}) {
    Board turned;
    Card taker = XyzWith(turned, kHalver, 2);
    Card victim = turned.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    Card hidden = self_turned ? taker : victim;
    turned.Activate(taker)
        .ChooseAny(2)
        .Choose({victim})
        .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
        .Resolve();
    Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
    EXPECT_EQ(victim.GetAttack(), self_turned ? 1000 : 2000);
    EXPECT_EQ(taker.GetAttack(), 2500);
  }
}

// Without the Rank 4 partner among its materials the Rank 5 uses neither effect; with it, the ATK
// gain is the target's base ATK, once per turn, and the target keeps 0 ATK.
TEST(PerformageXyzDragon, TheEaterNeedsItsPartnerAndTakesBaseAttack) {
  {
    Board board;
    Card eater = XyzWith(board, kEater, 3);
    board.Place(opponent, LOCATION_MZONE);
    Card quick = board.PlaceQuick(opponent, TYPE_MONSTER);
    EXPECT_FALSE(board.CanActivate(eater));
    board.Activate(quick).NeverOffering(eater).Resolve();
  }
  Board board;
  Card eater = XyzWith(board, kEater, 3, kHalver);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  step::Give(target, target, EFFECT_UPDATE_ATTACK, 700);
  Card plain = eater.GetOverlayGroup().Filter([](Card m) { return !m.IsCode(kHalver); }).GetFirst();
  board.Activate(eater).Choose({plain}).Choose({target}).Resolve();
  EXPECT_EQ(target.GetAttack(), 0);
  EXPECT_EQ(eater.GetAttack(), 3000 + 1500);
  EXPECT_FALSE(board.CanActivate(eater));
  // Next turn, a target turned face-down loses nothing and gives nothing.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  Card hidden = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Activate(eater)
      .ChooseAny()
      .Choose({hidden})
      .Meanwhile([&] { Duel::ChangePosition(hidden, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(hidden, POS_FACEUP_ATTACK);
  EXPECT_EQ(hidden.GetAttack(), 1000);
  EXPECT_EQ(eater.GetAttack(), 3000 + 1500);

  // Turned face-down itself, it gains nothing, while the target still loses its ATK.
  Board turned;
  Card covered = XyzWith(turned, kEater, 2, kHalver);
  Card drained = turned.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  turned.Activate(covered)
      .ChooseAny()
      .Choose({drained})
      .Meanwhile([&] { Duel::ChangePosition(covered, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  Duel::ChangePosition(covered, POS_FACEUP_ATTACK);
  EXPECT_EQ(drained.GetAttack(), 0);
  EXPECT_EQ(covered.GetAttack(), 3000);
}

// It negates the opponent's monster effect, destroys that monster and may revive an Xyz monster;
// once the partner is detached, neither effect is offered.
TEST(PerformageXyzDragon, TheEaterNegatesMonsterEffectsAndRevives) {
  Board board;
  Card eater = XyzWith(board, kEater, 2, kHalver);
  Card quick = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  Card xyz = board.Place(me, LOCATION_GRAVE, {.type = TYPE_XYZ | TYPE_EFFECT});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_FUSION | TYPE_EFFECT});
  // Declined, the revival leaves the Graveyard as it was; the negation has no count.
  Card first = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(500));
  Card plain = eater.GetOverlayGroup().Filter([](Card m) { return !m.IsCode(kHalver); }).GetFirst();
  board.Activate(first).Respond(eater).Choose({plain}).No().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
  board.Activate(quick)
      .Respond(eater)
      .Choose({eater.GetOverlayGroup().Filter([](Card m) { return m.IsCode(kHalver); })})
      .Yes()
      .Choose({xyz})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_TRUE(quick.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && xyz.IsControler(me));

  Card again = board.PlaceQuick(opponent, TYPE_MONSTER);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(eater));
  board.Activate(again).NeverOffering(eater).Resolve();
}

// Its own monster effects, and the opponent's Spells, are not answered.
TEST(PerformageXyzDragon, TheEaterAnswersOnlyTheOpponentsMonsterEffects) {
  Board board;
  Card eater = XyzWith(board, kEater, 2, kHalver);
  Card mine = board.PlaceQuick(me, TYPE_MONSTER);
  Card spell = board.PlaceQuick(opponent, TYPE_SPELL);
  board.Activate(mine).NeverOffering(eater).Resolve();
  board.Activate(spell).NeverOffering(eater).Resolve();
}

TEST(PerformageXyzDragon, TheGuardIsMadeOfSpellcasters) {
  for (auto [race, summonable] : {std::pair(RACE_SPELLCASTER, true), {RACE_WARRIOR, false}}) {
    Board board;
    Card guard = board.Place(me, LOCATION_EXTRA, kGuard);
    board.Fill(me, LOCATION_MZONE, 2, {.race = race, .level = 4});
    EXPECT_EQ(board.CanSpecialSummon(guard), summonable);
  }
}

TEST(PerformageXyzDragon, TheGuardStopsDamageUpToItsAttack) {
  for (auto [amount, taken] : {std::pair(2200, 0), {2201, 2201}}) {
    Board board;
    XyzWith(board, kGuard, 1);
    board.Do(opponent, [amount](const Call&) { Duel::Damage(me, amount, REASON_EFFECT); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 - taken) << amount;
  }
}

// In the opponent's Main Phase 1 it gives their monster a second attack, and that monster is
// destroyed at the end of the Battle Phase whether or not it attacked twice.
TEST(PerformageXyzDragon, TheGuardGivesASecondAttackThatEndsInDestruction) {
  Board board({.turn_player = opponent});
  Card guard = XyzWith(board, kGuard, 2);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card another = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Place(opponent, LOCATION_MZONE, {.attack = 500}, {.position = POS_FACEUP_DEFENSE});
  Card wall = board.Place(me, LOCATION_MZONE, {.defense = 100}, {.position = POS_FACEUP_DEFENSE});
  board.Activate(guard)
      .By(me)
      .ChooseAny()
      .Offering({attacker, another})
      .Choose({attacker})
      .Resolve();
  EXPECT_FALSE(board.CanActivate(guard));
  board.Attack(attacker, wall).Resolve();
  EXPECT_TRUE(board.CanAttack(attacker));
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(attacker.IsLocation(LOCATION_GRAVE));
}

// The end of the Battle Phase uses the destruction up where it cannot act: with the monster kept
// from being destroyed there, or with the Battle Phase cut short without its closing step. The
// monster is not destroyed later in the turn.
TEST(PerformageXyzDragon, TheGuardsDestructionComesAtTheEndOfTheBattlePhaseOrNever) {
  for (bool cut_short : {false, true}) {
    SCOPED_TRACE(cut_short);
    Board board({.turn_player = opponent});
    Card guard = XyzWith(board, kGuard, 2);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    Card wall = board.Place(me, LOCATION_MZONE, {.defense = 100}, {.position = POS_FACEUP_DEFENSE});
    board.Activate(guard).By(me).ChooseAny().Choose({attacker}).Resolve();
    board.Attack(attacker, wall).Resolve();
    if (cut_short) board.SkipBattlePhase(me).Resolve();
    if (!cut_short) {
      board.Affect(attacker, EFFECT_INDESTRUCTABLE_EFFECT, true)
          .SetReset(RESET_PHASE | PHASE_BATTLE);
    }
    board.EndTurn().Resolve();
    EXPECT_TRUE(attacker.IsOnField());
  }
}

// A target turned face-down before it resolves gets no second attack and is not destroyed.
TEST(PerformageXyzDragon, TheGuardGivesNothingToAMonsterTurnedFaceDown) {
  Board board;
  Card guard = XyzWith(board, kGuard, 2);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(guard)
      .ChooseAny()
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, monster, POS_FACEUP_ATTACK).Resolve();
  EXPECT_FALSE(monster.IsHasEffect(EFFECT_EXTRA_ATTACK));
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(monster.IsOnField());
}

// A monster that left the field and came back carries no matching flag; a turn player who never
// enters the Battle Phase loses nothing.
TEST(PerformageXyzDragon, TheGuardsDestructionFollowsOnlyItsOwnGrant) {
  {
    Board board;
    Card guard = XyzWith(board, kGuard, 2);
    Card monster = board.Place(me, LOCATION_MZONE);
    board.Activate(guard).ChooseAny().Resolve();
    board.EndTurn().Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card guard = XyzWith(board, kGuard, 2);
  Card monster = board.Place(me, LOCATION_MZONE);
  board.Activate(guard).ChooseAny().Resolve();
  board
      .Do(me,
          [&](const Call&) {
            Duel::SendtoHand(monster, REASON_EFFECT);
            Duel::SpecialSummon(monster, me);
          })
      .Resolve();
  board.ToBattlePhase().Resolve();
  board.ToMainPhase2().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
}

TEST(PerformageXyzDragon, TheGuardCallsAPerformageWhenTheOpponentDestroysIt) {
  const Plain performage = {.setcodes = {SET_PERFORMAGE}};
  {
    Board board;
    Card guard = XyzWith(board, kGuard, 1);
    Card wanted = board.Place(me, LOCATION_DECK, performage);
    board.Place(me, LOCATION_DECK, Plain{});
    board.Destroy(opponent, guard).Trigger(guard).Offering({wanted}).Choose({wanted}).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card guard = XyzWith(board, kGuard, 1);
    board.Place(me, LOCATION_DECK, performage);
    board.Destroy(me, guard).NeverOffering(guard).Resolve();
  }
  Board board;
  Card guard = XyzWith(board, kGuard, 1);
  board.Place(me, LOCATION_DECK, performage);
  board.SendToGrave(opponent, guard).NeverOffering(guard).Resolve();

  // It waits for the end of an effect that destroys it and goes on.
  Board amid;
  Card hit = XyzWith(amid, kGuard, 1);
  Card called = amid.Place(me, LOCATION_DECK, performage);
  Card after = amid.Place(opponent, LOCATION_HAND);
  amid.DestroyAmidEffect(opponent, hit, after).Trigger(hit).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// Who controlled the guard as it was destroyed decides: taken by the opponent first, it is theirs
// when it falls, and its owner calls nothing, whoever destroys it.
TEST(PerformageXyzDragon, TheGuardTakenByTheOpponentCallsNothingWhenDestroyed) {
  for (Player by : {me, opponent}) {
    SCOPED_TRACE(by == me ? "destroyed by its owner" : "destroyed by the taker");
    Board board;
    Card guard = XyzWith(board, kGuard, 1);
    Card wanted = board.Place(me, LOCATION_DECK, {.setcodes = {SET_PERFORMAGE}});
    board.Do(me, [guard](const Call&) { Duel::GetControl(guard, opponent); }).Resolve();
    ASSERT_TRUE(guard.IsControler(opponent));
    board.Destroy(by, guard).NeverOffering(guard).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_DECK));
  }
}

// By battle it answers whoever won, in the Damage Step.
TEST(PerformageXyzDragon, TheGuardAnswersItsDestructionByBattle) {
  Board board({.turn_player = opponent});
  Card guard = XyzWith(board, kGuard, 1);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card wanted = board.Place(me, LOCATION_DECK, {.setcodes = {SET_PERFORMAGE}});
  board.Attack(attacker, guard).Trigger(guard).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE));

  // Destroyed by the opponent's effect in the Damage Step, it answers there too.
  Board step;
  Card hit = XyzWith(step, kGuard, 1);
  Card called = step.Place(me, LOCATION_DECK, {.setcodes = {SET_PERFORMAGE}});
  Card target = step.Place(opponent, LOCATION_MZONE, {.attack = 500});
  Card trap = step.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([hit](const Call&) { Duel::Destroy(hit, REASON_EFFECT); })
      .Register();
  step.Attack(hit, target)
      .RespondWhen([] { return Duel::IsDamageStep(); }, trap)
      .Trigger(hit)
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// The guard's summon from the Deck is chosen at resolution and declared for no player: here the
// guard is the opponent's.
TEST(PerformageXyzDragon, TheGuardsSummonIsDeclaredForNoPlayer) {
  Board board;
  Card guard = board.Place(opponent, LOCATION_MZONE, kGuard);
  board.Attach(guard);
  board.Place(opponent, LOCATION_DECK, {.setcodes = {SET_PERFORMAGE}});
  board.Destroy(me, guard)
      .Trigger(guard)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .ChooseAny()
      .Resolve();
}

}  // namespace
