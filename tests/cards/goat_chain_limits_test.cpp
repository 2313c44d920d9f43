/*
 * Checks when certain cards may join a chain or a battle, and what becomes of them when the board
 * changes before they resolve. The scripts state both sides: Respond and RespondWhen make a card
 * act at a given moment, while NeverOffering and NotYet require that it is not available. Life
 * points often serve as evidence, since a negated recovery or a raised ATK shows in the total.
 * Where a condition is at stake, a lambda handed to Meanwhile alters the board between activation
 * and resolution.
 */
#include "board.h"

namespace {

constexpr BoardOptions kGoat = {.mode = DUEL_MODE_GOAT};
constexpr Passcode kTrapEater = 504700019;
constexpr Passcode kHost = 58192742;
constexpr Passcode kRider = 504700067;
constexpr Passcode kTrapProof = 504700164;
constexpr Passcode kFirstLink = 504700185;

TEST(GoatChainLimits, TheTrapEaterAnswersOnlyAnOpponentsTrapCard) {
  Board board(kGoat);
  Card eater = board.Place(me, LOCATION_MZONE, kTrapEater);
  // The first chain holds an effect of the eater's own controller, which must not offer it a
  // chance to answer.
  board.Do(me, [](const Call&) {})
      .By(me)
      .Respond(board.PlaceQuick(me))
      .NeverOffering(eater)
      .Resolve();
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  // Gives the Trap an effect used from the Spell & Trap Zone. That is an effect of a Trap, not the
  // activation of a Trap Card, so the eater is not offered against it.
  Quick(lasting, LOCATION_SZONE).Does(action::Recover(100)).Register();
  board.Do(me, [](const Call&) {}).By(opponent).Respond(lasting).NeverOffering(eater).Resolve();
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Do(me, [](const Call&) {}).By(opponent).Respond(trap).By(me).Respond(eater).Resolve();
  // The eater is released to pay for its answer, and the Trap it answers is destroyed.
  EXPECT_TRUE(eater.IsLocation(LOCATION_GRAVE) && eater.IsReason(REASON_RELEASE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
  // The 100 come from the lasting Trap, which nobody could answer. Had the second Trap recovered
  // as well, the total would be 8200.
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(GoatChainLimits, TheTrapEaterKeepsOutOfTheDamageStepOfItsOwnBattle) {
  for (bool own_battle : {true, false}) {
    Board board(kGoat);
    Card eater = board.Place(me, LOCATION_MZONE, kTrapEater);
    Card other = board.Place(me, LOCATION_MZONE);
    Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 100, .defense = 100});
    // The flag lets the Trap be activated in the Damage Step; without it the moment under test
    // would never come up.
    Card trap =
        board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100), EFFECT_FLAG_DAMAGE_STEP);
    Play play = board.Attack(own_battle ? eater : other, defender)
                    .By(opponent)
                    .RespondWhen([] { return Duel::IsDamageStep(); }, trap);
    if (own_battle) {
      play.NeverOffering(eater).Resolve();
      // The Trap goes unanswered and gives its 100, and the battle then costs 1300.
      EXPECT_EQ(Duel::GetLP(opponent), 8000 + 100 - 1300);
    } else {
      play.By(me).Respond(eater).Resolve();
      EXPECT_TRUE(eater.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
      // The other monster's battle costs 900, and the missing 100 show that the Trap was negated.
      EXPECT_EQ(Duel::GetLP(opponent), 8000 - 900);
    }
  }
}

TEST(GoatChainLimits, TrapsThatTargetTheDragonAreNegatedAndDestroyed) {
  Board board(kGoat);
  Card dragon = board.Place(me, LOCATION_MZONE, kTrapProof);
  Card lasting = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP | TYPE_CONTINUOUS});
  Card spell = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  // Both links are made by hand, outside any chain, so the rule has to act on targeting that
  // already exists. Only the Trap falls to it after Settle.
  lasting.SetCardTarget(dragon);
  spell.SetCardTarget(dragon);
  board.Settle().Resolve();
  EXPECT_TRUE(lasting.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_SZONE));

  // Theirs is seen from the opponent who owns these cards, so it means the dragon's side of the
  // field.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Theirs(LOCATION_MZONE)));
  Card quick =
      board.PlaceQuick(opponent, TYPE_SPELL, action::ReturnTargetToHand(Theirs(LOCATION_MZONE)));
  board.Do(me, [](const Call&) {}).By(opponent).Respond(trap).Choose(dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE) && trap.IsReason(REASON_DESTROY));
  // The Spell aims at the same dragon and is let through, so card type and not targeting alone
  // decides.
  board.Do(me, [](const Call&) {}).By(opponent).Respond(quick).Choose(dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_HAND));
}

TEST(GoatChainLimits, TheDragonAttacksTwiceOnlyWhileItHasNotAttackedDirectly) {
  Board board(kGoat);
  Card dragon = board.Place(me, LOCATION_MZONE, kTrapProof);
  // With 3000 DEF in Defense Position the wall outlasts the first attack and is there as the
  // target of the second.
  Card wall =
      board.Place(opponent, LOCATION_MZONE, {.defense = 3000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(dragon, wall).Resolve();
  EXPECT_TRUE(board.CanAttack(dragon));
  board.Attack(dragon, wall).Resolve();
  EXPECT_FALSE(board.CanAttack(dragon));

  Board direct(kGoat);
  dragon = direct.Place(me, LOCATION_MZONE, kTrapProof);
  direct.Attack(dragon).Resolve();
  EXPECT_FALSE(direct.CanAttack(dragon));
  // Gives the dragon a monster to attack, so the second refusal cannot be put down to a lack of
  // targets.
  direct.Place(opponent, LOCATION_MZONE);
  EXPECT_FALSE(direct.CanAttack(dragon));
}

TEST(GoatChainLimits, FromTheGraveyardTheDragonNeedsADragonTributedByEffect) {
  Board board(kGoat);
  Card dragon = board.Place(me, LOCATION_GRAVE, kTrapProof);
  // A Warrior on the field and a Dragon in the hand each meet half of the condition, and together
  // they still do not allow the summon.
  board.Place(me, LOCATION_MZONE, {.race = RACE_WARRIOR});
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  board.Do(me, [&](const Call& call) { EXPECT_FALSE(step::Summonable(call)(dragon)); }).Resolve();
  // The one change since the refusal above is this Dragon on the field, so it is what makes the
  // summon possible.
  Card tribute = board.Place(me, LOCATION_MZONE, {.race = RACE_DRAGON});
  board.SummonByEffect(dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  // The Tribute belongs to the effect and is not a cost, so both reasons are checked.
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE) && tribute.IsReason(REASON_EFFECT) &&
              !tribute.IsReason(REASON_COST));
  Card again = board.Place(me, LOCATION_HAND, kTrapProof);
  board.SummonByEffect(again).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_MZONE));
}

TEST(GoatChainLimits, TheBattlingDragonGainsOnlyAsTheFirstLinkInItsBattle) {
  Board board(kGoat);
  Card dragon = board.Place(me, LOCATION_MZONE, kFirstLink);
  Card other = board.Place(me, LOCATION_MZONE);
  Card fodder = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  Card warrior = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  EXPECT_FALSE(board.CanActivate(dragon));
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 2500});
  // A battle of another monster does not offer the dragon its effect. The defender's 2500 ATK also
  // keeps it on the field for the next attack.
  board.Attack(other, defender).NeverOffering(dragon).Resolve();
  board.Attack(dragon, defender)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0 && !Duel::IsDamageStep(); }, dragon)
      .Choose(fodder)
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE) && warrior.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(defender.IsLocation(LOCATION_GRAVE));
  // The gain is 1000 to both values: 1700 becomes 2700 and 1200 becomes 2200. It lifts the dragon
  // over the defender's 2500, which it would otherwise lose to.
  EXPECT_EQ(dragon.GetAttack(), 2700);
  EXPECT_EQ(dragon.GetDefense(), 2200);
  board.ToMainPhase2().Resolve();
  // The gain is gone once Main Phase 2 has come.
  EXPECT_EQ(dragon.GetAttack(), 1700);
}

TEST(GoatChainLimits, TheBattlingDragonTurnedFaceDownBeforeItsGainGainsNothing) {
  Board board(kGoat);
  Card dragon = board.Place(me, LOCATION_MZONE, kFirstLink);
  Card fodder = board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  board.Attack(dragon, defender)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0 && !Duel::IsDamageStep(); }, dragon)
      .Choose(fodder)
      .Meanwhile([&] { Duel::ChangePosition(dragon, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(fodder.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(dragon.GetAttack(), 1700);
  EXPECT_EQ(dragon.GetDefense(), 1200);
}

TEST(GoatChainLimits, TheBattlingDragonCannotAnswerALink) {
  Board board(kGoat);
  Card dragon = board.Place(me, LOCATION_MZONE, kFirstLink);
  board.Place(me, LOCATION_HAND, {.race = RACE_DRAGON});
  Card trap = board.PlaceQuick(opponent);
  board.Attack(dragon)
      .By(opponent)
      .Respond(trap)
      .NotYet(dragon)
      .RespondWhen([] { return Duel::GetCurrentChain() == 0; }, dragon)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2700);
}

TEST(GoatChainLimits, TheRiderIsTheNormalSummonAndWeakensItsHost) {
  Board board(kGoat);
  Card rider = board.Place(me, LOCATION_HAND, kRider);
  Card host = board.Place(me, LOCATION_MZONE, kHost);
  // This monster and the opponent's copy of the host are both passed over. One host is left, so
  // the script needs no Choose.
  board.Place(me, LOCATION_MZONE, {.code = 7001}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, kHost);
  Card next = board.Place(me, LOCATION_HAND);
  board.Activate(rider).Resolve();
  EXPECT_TRUE(rider.IsLocation(LOCATION_SZONE) && rider.IsControler(me) &&
              rider.GetEquipTarget() == host);
  EXPECT_EQ(host.GetBaseAttack(), 0);
  EXPECT_EQ(host.GetBaseDefense(), 2000);
  // Activating the rider has used up the turn's Normal Summon; the board below shows the reverse,
  // where an earlier summon blocks the rider.
  EXPECT_FALSE(board.CanSummon(next));

  Board used(kGoat);
  rider = used.Place(me, LOCATION_HAND, kRider);
  used.Place(me, LOCATION_MZONE, kHost);
  used.Summon(used.Place(me, LOCATION_HAND)).Resolve();
  EXPECT_FALSE(used.CanActivate(rider));
}

TEST(GoatChainLimits, TheRiderGoesToTheGraveyardWhenItsHostIsGoneAndTheSummonStaysUsed) {
  Board board(kGoat);
  Card rider = board.Place(me, LOCATION_HAND, kRider);
  Card host = board.Place(me, LOCATION_MZONE, kHost);
  Card next = board.Place(me, LOCATION_HAND);
  board.Activate(rider)
      .Meanwhile([&] { Duel::ChangePosition(host, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(rider.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(board.CanSummon(next));

  Board full(kGoat);
  rider = full.Place(me, LOCATION_HAND, kRider);
  host = full.Place(me, LOCATION_MZONE, kHost);
  full.Activate(rider)
      .Meanwhile([&] { full.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS}); })
      .Resolve();
  EXPECT_TRUE(rider.IsLocation(LOCATION_GRAVE));
}

TEST(GoatChainLimits, TheRiderCountsItsControllersEndPhasesOnOneHost) {
  Board board(kGoat);
  Card rider = board.Place(me, LOCATION_HAND, kRider);
  Card host = board.Place(me, LOCATION_MZONE, kHost);
  Card second = board.Place(me, LOCATION_MZONE, kHost);
  board.Activate(rider).Choose(host).Resolve();
  // Eight turn ends are four for each player. The counter reads 4, so the opponent's End Phases
  // are not counted.
  for (int turn = 0; turn < 8; ++turn) board.EndTurn().Resolve();
  EXPECT_EQ(rider.GetTurnCounter(), 4);
  // The second monster has the same code as the first host, yet moving the rider to it sends the
  // rider to the Graveyard.
  board.Do(me, [&](const Call&) { Duel::Equip(me, rider, second); }).Resolve();
  EXPECT_TRUE(rider.IsLocation(LOCATION_GRAVE));
}

}  // namespace
