/*
 * Runs four cards through battles, destructions and Standby Phases, and checks both what they do
 * and when they must do nothing. Many tests use one pattern: while an effect waits to resolve, its
 * monster is turned face-down or banished and returned, to tell a card that is still the same from
 * one that counts as new. RespondWhen holds an answer back until its condition is true, Forced and
 * Trigger script effects that start by themselves, and NeverOffering fails a test if a card
 * becomes available. Since attack values decide these battles, the numbers given to Place are part
 * of each case.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kSaver = 11755663;   // from the hand, spares a Dinowrestler in a losing battle
constexpr Passcode kTrap = 15543940;    // Fusion Summons from the field, spares it once
constexpr Passcode kFusion = 22900219;  // draws every attack, pierces, grows, clears when destroyed
constexpr Passcode kDigger = 29996433;  // survives in Attack Position, calls a copy in Defense

const Plain kMember = {.type = TYPE_EFFECT, .setcodes = {SET_DINOWRESTLER}, .race = RACE_DINOSAUR};
const Plain kLink = {.type = TYPE_EFFECT | TYPE_LINK,
                     .setcodes = {SET_DINOWRESTLER},
                     .race = RACE_DINOSAUR,
                     .level = 2,
                     .markers = LINK_MARKER_TOP};

// The same kind of monster as kMember but with its ATK set, because the saver compares the two
// battling monsters.
Plain Member(int attack) {
  return {
      .type = TYPE_EFFECT, .setcodes = {SET_DINOWRESTLER}, .race = RACE_DINOSAUR, .attack = attack};
}

// ---- The saver

TEST(Dinowrestler, TheSaverSparesTheDinowrestlerAndEndsTheBattlePhase) {
  Board board;
  Card saver = board.Place(me, LOCATION_HAND, kSaver);
  Card mine = board.Place(me, LOCATION_MZONE, Member(1000));
  Card other = board.Place(me, LOCATION_MZONE, Member(1000));
  // With equal ATK both monsters would be destroyed, so one battle shows that mine is spared and
  // theirs is not.
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(mine, theirs).RespondWhen([] { return Duel::IsDamageStep(); }, saver).Resolve();
  EXPECT_TRUE(saver.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
  EXPECT_NE(Duel::GetCurrentPhase(), PHASE_BATTLE_STEP);
  // The other monster has not attacked yet, so if it cannot, the Battle Phase is over and not
  // merely its own attack used up.
  EXPECT_FALSE(board.CanAttack(other));
}

// Sparing lasts only for the battle it is in, so a Dinowrestler turned face-down meanwhile and
// still in the battle is spared, and the Battle Phase ends.
TEST(Dinowrestler, TheSaverSparesADinowrestlerTurnedFaceDownInTheBattle) {
  Board board({.turn_player = opponent});
  Card saver = board.Place(me, LOCATION_HAND, kSaver);
  Card mine = board.Place(me, LOCATION_MZONE, Member(1000));
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card other = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // At 1000 against 3000 the monster would be lost without the saver. It is turned face-down after
  // the saver was activated, so the effect has to find it by its place in the battle.
  board.Attack(attacker, mine)
      .By(me)
      .RespondWhen([] { return Duel::IsDamageStep(); }, saver)
      .Meanwhile([&] { Duel::ChangePosition(mine, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(mine.IsOnField());
  EXPECT_NE(Duel::GetCurrentPhase(), PHASE_BATTLE_STEP);
  EXPECT_FALSE(board.CanAttack(other));
}

// Banished and returned while the saver waits, the Dinowrestler is a new card out of the battle and
// gets nothing, but the Battle Phase still ends after this Damage Step.
TEST(Dinowrestler, TheSaverEndsTheBattlePhaseEvenWithItsMonsterGone) {
  Board board;
  Card saver = board.Place(me, LOCATION_HAND, kSaver);
  Card mine = board.Place(me, LOCATION_MZONE, Member(1000));
  Card other = board.Place(me, LOCATION_MZONE, Member(1000));
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(mine, theirs)
      .RespondWhen([] { return Duel::IsDamageStep(); }, saver)
      .Meanwhile([&] {
        // The temporary banishment is what ReturnToField undoes, and both happen inside the wait,
        // so the monster is back on the field before the saver resolves.
        Duel::Remove(mine, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(mine);
      })
      .Resolve();
  ASSERT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(mine.IsHasEffect(EFFECT_INDESTRUCTABLE_BATTLE));
  // The attacker left the battle, so the opponent's monster survives a fight that would have been
  // a tie.
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(other));
}

TEST(Dinowrestler, TheSaverAnswersOnlyAStrongerOrEqualOpponentAndNoDirectAttack) {
  struct Case {
    Plain own;
    int opposing;  // 0: a direct attack
    bool offered;
  };
  // In order: equal ATK is enough, a weaker opponent at 900 is not, a monster outside the
  // archetype is not helped even against 2000, and a direct attack gives nothing to spare.
  for (auto [own, opposing, offered] :
       {Case{Member(1000), 1000, true}, Case{Member(1000), 900, false},
        Case{{.attack = 1000}, 2000, false}, Case{Member(1000), 0, false}}) {
    Board board({.turn_player = opponent});
    Card saver = board.Place(me, LOCATION_HAND, kSaver);
    Card mine = board.Place(me, LOCATION_MZONE, own);
    // For the direct attack the 0 is only a marker: the attacker gets 500 ATK, and my monster is
    // sent away before the attack is declared without a target.
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = opposing ? opposing : 500});
    if (opposing == 0) Duel::SendtoGrave(mine, REASON_RULE);
    Play play = board.Attack(attacker, opposing ? mine : Card());
    if (offered) {
      play.By(me).RespondWhen([] { return Duel::IsDamageStep(); }, saver).Resolve();
      EXPECT_TRUE(mine.IsOnField());
    } else {
      play.NeverOffering(saver).Resolve();
    }
  }
}

TEST(Dinowrestler, TheSaverReturnsInThatEndPhaseOnlyWhileItsPlayerHasFewerMonsters) {
  for (bool fewer : {true, false}) {
    Board board;
    Card saver = board.Place(me, LOCATION_HAND, kSaver);
    Card mine = board.Place(me, LOCATION_MZONE, Member(1000));
    Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
    board.Place(opponent, LOCATION_MZONE);
    // The saver keeps my attacker alive and the opponent's 2000 ATK monster wins, so nobody leaves
    // the field. That makes 1 against 2 in the first run, where it returns, and 2 against 2 in the
    // second, where a tie is not enough.
    if (!fewer) board.Place(me, LOCATION_MZONE);
    board.Attack(mine, theirs).RespondWhen([] { return Duel::IsDamageStep(); }, saver).Resolve();
    if (fewer) {
      board.EndTurn().Trigger(saver).Resolve();
      EXPECT_TRUE(saver.IsLocation(LOCATION_MZONE));
    } else {
      board.EndTurn().Resolve();
      EXPECT_TRUE(saver.IsLocation(LOCATION_GRAVE));
    }
  }
}

// Banished from the Graveyard and sent back there before the End Phase, the saver is a new card
// without the mark of its use, and does not return.
TEST(Dinowrestler, TheSaverThatLeftTheGraveyardMeanwhileDoesNotReturn) {
  Board board;
  Card saver = board.Place(me, LOCATION_HAND, kSaver);
  Card mine = board.Place(me, LOCATION_MZONE, Member(1000));
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 2000});
  board.Place(opponent, LOCATION_MZONE);
  board.Attack(mine, theirs).RespondWhen([] { return Duel::IsDamageStep(); }, saver).Resolve();
  ASSERT_TRUE(saver.IsLocation(LOCATION_GRAVE));
  // The counts are still 1 against 2, which would let the saver return, so only its trip out of
  // the Graveyard can explain that it is not offered.
  board
      .Do(opponent,
          [saver](const Call&) {
            Duel::Remove(saver, POS_FACEUP, REASON_EFFECT);
            Duel::SendtoGrave(saver, REASON_EFFECT | REASON_RETURN);
          })
      .Resolve();
  ASSERT_TRUE(saver.IsLocation(LOCATION_GRAVE));
  board.EndTurn().NeverOffering(saver).Resolve();
  EXPECT_TRUE(saver.IsLocation(LOCATION_GRAVE));
}

TEST(Dinowrestler, TheSaverSentToTheGraveyardOtherwiseNeverReturns) {
  Board board;
  Card saver = board.Place(me, LOCATION_GRAVE, kSaver);
  board.Place(opponent, LOCATION_MZONE);
  board.EndTurn().Resolve();
  EXPECT_TRUE(saver.IsLocation(LOCATION_GRAVE));
}

// ---- The Trap

TEST(Dinowrestler, TheTrapFusionSummonsFromTheFieldAndSparesTheMonsterOnlyOnce) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  Card member = board.Place(me, LOCATION_MZONE, kMember);
  // A suitable material in the hand must not be taken; the script names the two on the field.
  board.Place(me, LOCATION_HAND, kMember);  // the hand is not used
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  board.Activate(trap).Choose({link, member}).Resolve();
  ASSERT_TRUE(fusion.IsLocation(LOCATION_MZONE));
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsOnField());
  // The second destruction comes in the next turn, so a protection that was renewed each turn
  // would keep the monster there and fail the test.
  board.EndTurn().Resolve();
  board.Destroy(opponent, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
}

TEST(Dinowrestler, TheTrapNeedsTheMaterialsOnTheField) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTrap);
  board.Place(me, LOCATION_MZONE, kLink);
  // One material is on the field and the other only in the hand, which is one short for a Fusion
  // Summon from the field.
  board.Place(me, LOCATION_HAND, kMember);
  board.Place(me, LOCATION_EXTRA, kFusion);
  EXPECT_FALSE(board.CanActivate(trap));
}

// ---- The Fusion Monster

TEST(Dinowrestler, TheFusionDrawsEveryAttackAndLocksCardActivationsWhileItBattles) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card other = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card trap = board.PlaceQuick(opponent);
  Card monster = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.ToBattlePhase().Resolve();
  // The Trap must stay unavailable while the monster effect, held back until there is an attacker,
  // is allowed. Its 100 Life Points give 8100 and prove that it did resolve.
  board.Attack(attacker, fusion)
      .NeverOffering(trap)
      .RespondWhen([] { return static_cast<bool>(Duel::GetAttacker()); }, monster)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);  // monster effects are not card activations
  (void)other;
}

TEST(Dinowrestler, TheOpponentMayAttackOnlyTheFusion) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kFusion);
  Card other = board.Place(me, LOCATION_MZONE);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.ToBattlePhase().Resolve();
  // It starts as true, so the test also fails if the operation that asks the question does not
  // run.
  bool can_target_other = true;
  board
      .Do(opponent,
          [&](const Call&) {
            can_target_other = attacker.GetAttackableTarget().monsters.IsContains(other);
          })
      .Resolve();
  EXPECT_FALSE(can_target_other);
}

TEST(Dinowrestler, TheFusionPiercesAndGrowsWithEachBattleItWins) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  // In Defense Position with 1000 DEF, the target lets 2600 - 1000 = 1600 through as damage, and
  // the won battle then adds 500, from 2600 to 3100.
  Card target =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  board.Attack(fusion, target).Forced(fusion).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 1600);
  EXPECT_EQ(fusion.GetAttack(), 3100);
}

TEST(Dinowrestler, TheFusionTurnedFaceDownBeforeItGrowsGainsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  board.Attack(fusion, target)
      .Forced(fusion)
      .Meanwhile([&] { Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // The monster is turned up again before its ATK is read, so a gain that was given while it was
  // face-down would show.
  Duel::ChangePosition(fusion, POS_FACEUP_ATTACK);
  EXPECT_EQ(fusion.GetAttack(), 2600);
}

// Banished and returned while its link waits, it is a new card, which destroyed nothing.
TEST(Dinowrestler, TheFusionPutBackBeforeItGrowsGainsNothing) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  // The monster on the field at the end is back at its printed 2600 and has none of the 500 it
  // would have won.
  board.Attack(fusion, target).Forced(fusion).Meanwhile([&] { BanishAndReturn(fusion); }).Resolve();
  EXPECT_EQ(fusion.GetAttack(), 2600);
}

// Banished and returned before damage calculation, it is a new card that battles nothing, though
// the battle's records still name it: the opponent's cards may be activated again.
TEST(Dinowrestler, TheFusionBlocksNothingOnceItHasLeftItsBattle) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card holder = board.Place(me, LOCATION_MZONE);
  BanishesAndReturnsBeforeDamageCalculation(holder, fusion);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  // The two flags let the Trap be used in the Damage Step and at damage calculation. Without them
  // its absence before the monster leaves would prove nothing about the lock, and it could not be
  // activated afterwards.
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100),
                               EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL);
  board.ToBattlePhase().Resolve();
  board.Attack(fusion, target)
      .NotYet(trap)
      .Respond(holder)
      .RespondWhen([] { return Duel::GetCurrentChain() == 1; }, trap)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// Taken by the opponent as it attacks, it battles for no one: the lock does not turn on its old
// controller, who may still activate a card in that window.
TEST(Dinowrestler, TheFusionTakenAsItAttacksLocksNoOne) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 0});
  Card trap = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  // The monster hands itself over when the attack is announced. A probe only asks whether the
  // effect can be used, so control must change in the real call alone.
  board.MovesItselfOn(
      fusion, EVENT_ATTACK_ANNOUNCE,
      [](const Call& call) {
        if (!call.IsProbe()) TakeIt(call.Handler());
        return true;
      },
      /*forced=*/true);
  board.ToBattlePhase().Resolve();
  // The Trap is mine, the side that has just lost the monster, and the 100 it restores shows that
  // it got through.
  board.Attack(fusion, target).Respond(trap).Resolve();
  EXPECT_TRUE(fusion.IsControler(opponent));
  EXPECT_EQ(Duel::GetLP(me), 8100);
}

TEST(Dinowrestler, TheFusionDestroyedByAnEffectDestroysTheOpponentsAttackPositionMonsters) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card attacking = board.Place(opponent, LOCATION_MZONE);
  // The position spares this one and the side spares mine, so the two cards left standing each
  // test a different limit of the effect.
  Card defending = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Destroy(opponent, fusion).Forced(fusion).Resolve();
  EXPECT_TRUE(attacking.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(defending.IsOnField() && mine.IsOnField());
}

TEST(Dinowrestler, TheFusionDestroyedByBattleDestroysNothing) {
  Board board({.turn_player = opponent});
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // A second monster in Attack Position would be destroyed if the effect answered a battle as
  // well.
  Card bystander = board.Place(opponent, LOCATION_MZONE);
  board.Attack(attacker, fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(attacker.IsOnField() && bystander.IsOnField());
}

// ---- The digger

TEST(Dinowrestler, TheDiggerSurvivesInAttackPositionAndTurnsToDefenseAfterBeingAttacked) {
  Board board({.turn_player = opponent});
  Card digger = board.Place(me, LOCATION_MZONE, kDigger);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, digger).Resolve();
  EXPECT_TRUE(digger.IsOnField());
  EXPECT_TRUE(digger.IsPosition(POS_FACEUP_DEFENSE));
  // Surviving does not stop the damage: 3000 against the digger's 1200 ATK still costs 1800.
  EXPECT_EQ(Duel::GetLP(me), 8000 - 1800);
}

// It turns to Defense Position only while it is still in the battle at the end of the Damage
// Step: turned face-down and up there it still is; banished and returned it is a new card.
TEST(Dinowrestler, TheDiggerTurnsOnlyWhileStillInTheBattle) {
  for (auto [befalls, turns] :
       {std::pair(kTurnedFaceDownAndUp, true), {kBanishedAndReturned, false}}) {
    Board board({.turn_player = opponent});
    Card digger = board.Place(me, LOCATION_MZONE, kDigger);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    // The event comes after damage calculation and before the Damage Step ends, so the digger has
    // survived the battle but has not yet turned. Naming the case in the messages tells which of
    // the two failed.
    Watcher(attacker, EVENT_BATTLED)
        .SetOperation([digger, befalls](const Call&) { befalls.befalls(digger); })
        .Register();
    board.Attack(attacker, digger).Resolve();
    ASSERT_TRUE(digger.IsLocation(LOCATION_MZONE)) << befalls.what;
    EXPECT_EQ(digger.IsPosition(POS_FACEUP_DEFENSE), turns) << befalls.what;
  }
}

TEST(Dinowrestler, TheDiggerIsDestroyedByBattleInDefensePosition) {
  Board board({.turn_player = opponent});
  // Apart from its position the setup is the one in which it survives, so the protection must
  // depend on Attack Position.
  Card digger = board.Place(me, LOCATION_MZONE, kDigger, {.position = POS_FACEUP_DEFENSE});
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, digger).Resolve();
  EXPECT_TRUE(digger.IsLocation(LOCATION_GRAVE));
}

TEST(Dinowrestler, TheDiggerInDefenseCallsACopyInEitherStandbyPhaseOncePerTurn) {
  Board board;
  Card digger = board.Place(me, LOCATION_MZONE, kDigger, {.position = POS_FACEUP_DEFENSE});
  Card second = board.Place(me, LOCATION_MZONE, kDigger, {.position = POS_FACEUP_DEFENSE});
  Card copy = board.Place(me, LOCATION_DECK, kDigger);
  Card another = board.Place(me, LOCATION_DECK, kDigger);
  // The two copies in the Deck are alike, so either will do. Both diggers on the field qualify,
  // but only one may call: 2 + 1 = 3 monsters, where a second call would make 4.
  board.EndTurn().Trigger(digger).ChooseAny().Resolve();  // the opponent's Standby Phase
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE) || another.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 3);
  (void)second;
}

TEST(Dinowrestler, TheDiggerDeclaresACopyFromItsPlayersDeckAndNeedsRoomOnItsField) {
  for (bool full : {false, true}) {
    Board board;
    Card digger = board.Place(opponent, LOCATION_MZONE, kDigger, {.position = POS_FACEUP_DEFENSE});
    board.Place(opponent, LOCATION_DECK, kDigger);
    // The turn passes to the opponent, who draws before the Standby Phase. With a single copy in
    // the Deck, that draw could take the very card to be summoned.
    board.Place(opponent, LOCATION_DECK, kDigger);  // drawn first
    if (full) {
      // The digger and these four fill the five zones, so it must not be offered even though a
      // copy is in the Deck.
      board.Fill(opponent, LOCATION_MZONE, 4);
      board.EndTurn().NeverOffering(digger).Resolve();
      continue;
    }
    // The declaration is looked at while the effect waits to resolve, and must name the opponent's
    // Deck because the digger is theirs.
    board.EndTurn()
        .Trigger(digger)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, opponent, LOCATION_DECK); })
        .Resolve();
  }
}

TEST(Dinowrestler, TheDiggerInAttackPositionCallsNothingAndTheCallMayBeDeclined) {
  Board board;
  board.Place(me, LOCATION_MZONE, kDigger);
  Card copy = board.Place(me, LOCATION_DECK, kDigger);
  board.EndTurn().Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_DECK));

  // A second board keeps the two reasons apart: here the digger is in Defense Position and is
  // offered, and the copy stays in the Deck because its player says no.
  Board declined;
  Card digger = declined.Place(me, LOCATION_MZONE, kDigger, {.position = POS_FACEUP_DEFENSE});
  Card left = declined.Place(me, LOCATION_DECK, kDigger);
  declined.EndTurn().Decline(digger).Resolve();
  EXPECT_TRUE(left.IsLocation(LOCATION_DECK));
}

}  // namespace
