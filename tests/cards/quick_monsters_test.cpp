/*
 * Plays short duels on a scripted Board to pin down when the effects of five monsters may be used
 * and what they leave behind. A test places cards and then strings together a Play: Activate or
 * Attack starts it, Respond, Choose and Announce answer what the duel asks, and Resolve closes the
 * string. Offering and NeverOffering check the choices on the way, and Meanwhile changes the field
 * while a link waits to resolve. Statistics, locations and Life Points are then compared with what
 * the effect should have left.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Plain kInsect = {.type = TYPE_EFFECT, .race = RACE_INSECT};
constexpr Lying kNormalSummoned = {.summoned = SUMMON_TYPE_NORMAL};

TEST(QuickMonsters, TheLevelGainOutlastsTheTurn) {
  Board board({.turn_player = opponent});
  Card monster = board.Place(me, LOCATION_MZONE, 14812659);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // An Xyz Monster has a Rank and no Level, so the list in Offering leaves it out, while the
  // monster itself is a legal choice.
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
  board.Activate(monster).Offering({monster, theirs}).Choose(theirs).Resolve();
  // Its targets are still on the field, so the refusal comes from the use already made this turn.
  EXPECT_FALSE(board.CanActivate(monster));
  board.EndTurn().Resolve();
  EXPECT_EQ(theirs.GetLevel(), 5);
}

TEST(QuickMonsters, AMonsterTurnedFacedownGainsNoLevel) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 14812659);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Activate(monster)
      .Choose(theirs)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Face-up again, the monster would show a gain that had only been hidden, so the Level is read
  // after this flip.
  board.ChangePosition(opponent, theirs, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(theirs.GetLevel(), theirs.GetOriginalLevel());
}

TEST(QuickMonsters, AnAttackerIsDisarmedForOneCalculationOnlyOnce) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_MZONE, 25955164, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, guard).Respond(guard).Resolve();
  // With its ATK at 0 for the calculation, the attacker runs into the guard's full DEF, and its
  // controller loses exactly that much.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - guard.GetDefense());
  EXPECT_EQ(attacker.GetAttack(), 3000);
  // Two turns pass so that the opponent, who owns the attacker, is the turn player again.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // The guard's use does not come back with a new turn: it is not offered, and 3000 ATK destroys
  // it.
  board.Attack(attacker, guard).NeverOffering(guard).Resolve();
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE));
}

// The attacker, or the guard itself, that an earlier link's cost banished and returned is out of
// the battle, a new card to the rules: the guard, which works once while it stays, is not offered
// for that battle, and is still there for the next attack.
TEST(QuickMonsters, TheGuardLeavesABattleThatEitherMonsterLeft) {
  for (bool guard_left : {false, true}) {
    SCOPED_TRACE(guard_left ? "the guard left" : "the attacker left");
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_MZONE, 25955164, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // The attacker carries the effect that banishes and returns a monster, either itself or the
    // guard, so one script serves both cases.
    BanishesAndReturnsBeforeDamageCalculation(attacker, guard_left ? guard : attacker);
    board.Attack(attacker, guard).Respond(attacker).NeverOffering(guard).Resolve();
    board.EndTurn().Resolve();
    board.EndTurn().Resolve();
    // The attacker's effect is offered again and refused here, which keeps both monsters in the
    // battle. The guard can then respond, proof that the earlier battle did not use it up.
    board.Attack(attacker, guard).Decline(attacker).Respond(guard).Resolve();
    EXPECT_EQ(Duel::GetLP(opponent), 8000 - guard.GetDefense());
  }
}

// Banished and returned, or sent to the hand, while its link waits, the guard battles nothing
// any more: the attacker keeps its ATK.
TEST(QuickMonsters, TheGuardThatLeavesWhileItsLinkWaitsDisarmsNothing) {
  for (bool to_hand : {false, true}) {
    SCOPED_TRACE(to_hand ? "sent to the hand" : "banished and returned");
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_MZONE, 25955164, {.position = POS_FACEUP_DEFENSE});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    std::vector<int> attack_after;
    // The ATK has to be sampled as the link finishes. The disarming ends with the calculation, so
    // a reading after Resolve would give 3000 whether or not it had been applied. The list must
    // equal {3000}, which also demands that exactly one link was solved.
    DuelWatcher(board.Place(opponent, LOCATION_SZONE), EVENT_CHAIN_SOLVED)
        .SetOperation([&](const Call&) { attack_after.push_back(attacker.GetAttack()); })
        .RegisterFor(opponent);
    board.Attack(attacker, guard)
        .Respond(guard)
        .Meanwhile([&] {
          if (to_hand) {
            Duel::SendtoHand(guard, REASON_EFFECT);
          } else {
            BanishAndReturn(guard);
          }
        })
        .Resolve();
    EXPECT_EQ(attack_after, std::vector<int>{3000});
  }
}

TEST(QuickMonsters, AllTheInsectsComeBackNegatedOrJustOne) {
  for (bool crowded : {false, true}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 13302026, kNormalSummoned);
    Group insects = board.Fill(me, LOCATION_GRAVE, 3, kInsect);
    int targeted = 0;
    // Counts how often the first insect becomes a target. It must be once in both cases, so the
    // later pick among the insects is not a second targeting.
    Watcher(insects[0], EVENT_BECOME_TARGET)
        .SetOperation([&targeted](const Call&) { ++targeted; })
        .Register();
    Play play = board.Activate(monster).Choose(insects);
    (crowded ? play.Meanwhile([&] { board.Fill(me, LOCATION_MZONE, 2); }).Choose(insects[1]) : play)
        .Resolve();
    EXPECT_EQ(monster.GetAttack(), 0);
    EXPECT_EQ(insects.FilterCount(&Card::IsOnField), crowded ? 1 : 3);
    // This insect comes back in both cases: with the others when there is room, and as the one
    // picked when there is not.
    EXPECT_TRUE(insects[1].IsDisabled());
    EXPECT_EQ(targeted, 1);
  }
}

TEST(QuickMonsters, TheInsectsNeedANormalSummonAndAttackToLose) {
  Board board;
  // Both copies have the same insect in the Graveyard to aim at, so what bars this one is how it
  // was summoned.
  Card revived = board.Place(me, LOCATION_MZONE, 13302026, {.summoned = SUMMON_TYPE_SPECIAL});
  Card monster = board.Place(me, LOCATION_MZONE, 13302026, kNormalSummoned);
  Card insect = board.Place(me, LOCATION_GRAVE, kInsect);
  EXPECT_FALSE(board.CanActivate(revived));
  // The drop of 5000 arrives after the activation, when the insect is already chosen. With no ATK
  // left to lose at resolution, the monster brings nothing back.
  board.Activate(monster)
      .Meanwhile([&] { board.Affect(monster, EFFECT_UPDATE_ATTACK, -5000); })
      .Resolve();
  EXPECT_TRUE(insect.IsLocation(LOCATION_GRAVE));
}

TEST(QuickMonsters, PaidLifePointsWeakenTheOpposingMonsterThisTurn) {
  struct Case {
    int life, paid;
    bool asked;
  };
  // Payments go in steps of 100. With 8000 points 500 can be named, and with 450 the payment of
  // 400 leaves 50. With 200 the only amount is 100, because paying everything is no choice, so no
  // number is asked for.
  for (auto [life, paid, asked] : {Case{8000, 500, true}, {450, 400, true}, {200, 100, false}}) {
    Board board;
    Card psychic = board.Place(me, LOCATION_MZONE, 21454943);
    // The DEF exceeds the Psychic's ATK by exactly the payment. Once lowered, the two are equal:
    // nobody takes battle damage and neither monster is destroyed. The Life Points therefore show
    // the payment alone, and the target survives to be read. Had a payment of 500 lowered nothing,
    // the attack would cost another 500.
    int defense = psychic.GetAttack() + paid;
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800, .defense = defense},
                              {.position = POS_FACEUP_DEFENSE});
    Duel::SetLP(me, life);
    int targeted = 0;
    Watcher(theirs, EVENT_BECOME_TARGET)
        .SetOperation([&targeted](const Call&) { ++targeted; })
        .Register();
    Play play = board.Attack(psychic, theirs).Respond(psychic);
    (asked ? play.Announce(paid) : play)
        .Inspect([&] { EXPECT_FALSE(Duel::GetChainInfo().triggering_effect.IsActivatable(me)); })
        .Resolve();
    EXPECT_EQ(Duel::GetLP(me), life - paid);
    EXPECT_EQ(theirs.GetAttack(), 1800 - paid);
    EXPECT_EQ(theirs.GetDefense(), defense - paid);
    EXPECT_EQ(targeted, 1);
    // The loss lasts for this turn, so the ATK is back at 1800 after it ends.
    board.EndTurn().Resolve();
    EXPECT_EQ(theirs.GetAttack(), 1800);
  }
}

// A monster turned face-down before the payment resolves loses nothing, flipped or not.
TEST(QuickMonsters, APaymentWeakensNoFacedownMonster) {
  Board board;
  Card psychic = board.Place(me, LOCATION_MZONE, 21454943);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1800, .defense = 3000},
                            {.position = POS_FACEUP_DEFENSE});
  board.Attack(psychic, theirs)
      .Respond(psychic)
      .Announce(100)
      .Meanwhile([&] { Duel::ChangePosition(theirs, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The monster is turned face-up again before it is read, so that a loss still attached to it
  // would show.
  board.ChangePosition(opponent, theirs, POS_FACEUP_DEFENSE).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 1800);
  EXPECT_EQ(theirs.GetDefense(), 3000);
}

TEST(QuickMonsters, APaymentNeedsItsPointsAndAStatisticToLower) {
  struct Case {
    int life, attack, defense;
    bool offered;
  };
  // One statistic of 100 is enough, whichever it is, so 100/0 and 0/100 both qualify. At 99/99
  // neither reaches the smallest payment, and at 99 Life Points the player cannot afford it.
  for (auto [life, attack, defense, offered] : {Case{8000, 100, 0, true},
                                                {8000, 0, 100, true},
                                                {8000, 99, 99, false},
                                                {99, 1800, 1000, false}}) {
    Board board;
    Card psychic = board.Place(me, LOCATION_MZONE, 21454943);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = attack, .defense = defense},
                              {.position = POS_FACEUP_DEFENSE});
    Duel::SetLP(me, life);
    Play play = board.Attack(psychic, theirs);
    (offered ? play.Respond(psychic) : play.NeverOffering(psychic)).Resolve();
    // The target is in Defense Position and its DEF is below the Psychic's ATK, so the battle
    // costs no points and any change is the payment.
    EXPECT_EQ(Duel::GetLP(me), offered ? life - 100 : life) << attack << " " << life;
  }
}

TEST(QuickMonsters, OnlyAPsychicsBattleWithAMonsterCanBePaidFor) {
  Board board({.turn_player = opponent});
  Card psychic = board.Place(me, LOCATION_MZONE, 21454943);
  Card warrior = board.Place(me, LOCATION_MZONE);
  // The attackers match the Psychic's ATK. A payment of 100 is then just enough to turn mutual
  // destruction into a win for the Psychic.
  Group attackers = board.Fill(opponent, LOCATION_MZONE, 2, {.attack = psychic.GetAttack()});
  board.Attack(attackers[0], warrior).NeverOffering(psychic).Resolve();
  board.Attack(attackers[1], psychic).Respond(psychic).Announce(100).Resolve();
  EXPECT_TRUE(psychic.IsOnField());
  // The other attacker fell in battle, so removing this one empties the opponent's field and lets
  // the Psychic attack directly. With no opposing monster in the battle, there is nothing to pay
  // for.
  board.Destroy(me, attackers[0]).Resolve();
  board.EndTurn().Resolve();
  board.Attack(psychic).NeverOffering(psychic).Resolve();
}

// Its controller's Psychic is the one it controls as it is offered: once it takes the attacker too,
// it controls no monster that battles an opponent's, and pays nothing.
TEST(QuickMonsters, APaymentIsNotOfferedOnceItControlsBothSidesOfTheBattle) {
  Board board({.turn_player = opponent});
  Card psychic = board.Place(me, LOCATION_MZONE, 21454943);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = psychic.GetAttack()});
  Card taker = board.Place(me, LOCATION_MZONE);
  // The flag allows the activation in the Damage Step, where the payment is made.
  Quick(taker, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetCost([attacker](const Call& call) {
        // The cost also runs as a probe that only asks whether it can be paid, and that must not
        // move the attacker. Taking control in the cost, not in the operation, changes the field
        // while the chain is still being built, before the Psychic's next chance to respond.
        if (!call.IsProbe()) Duel::GetControl(attacker, me);
        return true;
      })
      .SetOperation({})
      .Register();
  board.Attack(attacker, psychic)
      .By(me)
      .RespondWhen([] { return Duel::IsDamageStep(); }, taker)
      .NoLongerOffering(psychic)
      .Resolve();
  // The full 8000 shows that nothing was paid.
  EXPECT_EQ(Duel::GetLP(me), 8000);
  EXPECT_TRUE(attacker.IsControler(me));
}

TEST(QuickMonsters, NeitherSideOfItsBattleIsDestroyed) {
  for (int attack : {100, 3000}) {
    Board board;
    Card monster = board.Place(me, LOCATION_MZONE, 28954097);
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = attack});
    board.Attack(monster, theirs).Resolve();
    EXPECT_TRUE(monster.IsOnField() && theirs.IsOnField());
  }
}

TEST(QuickMonsters, ItsTributeMakesRoomForAMonsterThatListsTheFusionSpell) {
  Board board;
  Card monster = board.Place(me, LOCATION_MZONE, 28954097);
  Card copy = board.Place(me, LOCATION_MZONE, 28954097);
  // These three and the two copies fill all five zones, so a summon depends on the Tribute leaving
  // first.
  board.Fill(me, LOCATION_MZONE, 3);
  board.Place(me, LOCATION_DECK, 28954097);
  Card wanted = board.Place(me, LOCATION_DECK, 14812659);
  // The Deck holds a copy of the monster and a card that does not yet list the Fusion Spell.
  // Neither makes the activation legal.
  EXPECT_FALSE(board.CanActivate(monster));
  // Adding the Spell to the listed names is what turns this card into a legal choice.
  wanted.GetMetatable().listed_names = {CARD_CHIMERA_FUSION};
  board.Place(me, LOCATION_DECK, 14812659);
  board.Activate(monster).Choose(wanted).Resolve();
  EXPECT_TRUE(wanted.IsOnField());
  EXPECT_FALSE(board.CanActivate(copy, 0));  // once per turn by name
}

TEST(QuickMonsters, ItNegatesFromFieldOrGraveyardBesideTheFusionMonster) {
  for (Location place : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board;
    Card monster = board.Place(me, place, 28954097);
    Card copy = board.Place(me, place, 28954097);
    // A copy can use its Level effect once, but other copies can still use theirs in the same
    // turn, so three of them supply three activations to answer.
    Card first = board.Place(opponent, LOCATION_MZONE, 14812659);
    Card second = board.Place(opponent, LOCATION_MZONE, 14812659);
    Card third = board.Place(opponent, LOCATION_MZONE, 14812659);
    // Without the Fusion Monster on the field, neither copy may respond.
    board.Activate(first).Choose(first).NeverOffering(monster).NeverOffering(copy).Resolve();
    board.Place(me, LOCATION_MZONE, CARD_CHIMERA_MYTHICAL_BEAST);
    // The 1 picks the negating effect, as the 0 in the test above picks the summon.
    board.Activate(second).Choose(second).Respond(monster, 1).Resolve();
    EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(second.GetLevel(), second.GetOriginalLevel());
    // The copy still has its place and the Fusion Monster is there, so the use by the first copy
    // is what holds it back.
    board.Activate(third).Choose(third).NeverOffering(copy).Resolve();
  }
}

}  // namespace
