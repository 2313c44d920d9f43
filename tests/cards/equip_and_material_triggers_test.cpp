/*
 * Plays scripted turns on a Board to check three cards: one that equips itself to a monster and
 * banishes that monster's battle opponent for a rolled number of turns, one that equips a monster
 * from its Graveyard to a foe, and one that searches when used as Synchro material. A test places
 * cards, starts a play such as SummonByEffect or Attack, adds the expected choices and triggers in
 * the order they come up, and runs it with Resolve. Only then does it read locations, counters and
 * life points. The static Duel functions act on the same game as the Board, so a test can step in
 * between plays or, through Meanwhile, while a link waits to resolve.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kWarden = 10960419;
// Serves twice: as the code under which the warden's count is looked up, and as the event handed
// to that count when it is run.
constexpr Passcode kCountdown = 1082946;

// Moves the warden's count on by one turn, as the countdown card does.
void Advance(Card warden) {
  // Runs the operation directly, with no condition asked here, so the count moves in whatever
  // phase the caller has reached. If the warden holds no effect under this code, nothing happens.
  for (Effect hook : warden.GetCardEffect(kCountdown)) {
    hook.GetOperation()(Call{
        .e = hook, .tp = hook.GetOwnerPlayer(), .ep = PLAYER_0, .ev = kCountdown, .rp = PLAYER_0});
  }
}

// The warden equipped to a monster of mine, whose attack in turn 3 banishes the defender for 2
// turns.
struct Banished {
  // The body runs after the cards below have been placed. The die has to be rigged before the
  // attack, because the warden rolls as its trigger resolves. A test therefore starts in turn 3
  // with the foe already banished under a die of 2.
  explicit Banished(BoardOptions options = {}) : board(options) {
    board.SummonByEffect(warden, {.ignore_conditions = true}).Choose(ally).Resolve();
    board.Rig({2});
    board.Attack(ally, foe).Trigger(warden).Resolve();
  }
  // Must be declared before the cards, whose initialisers call it. In the same way warden must
  // come before quick, whose lambda copies it.
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card ally = board.Place(me, LOCATION_MZONE);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // A trap that does nothing but Advance, so that a test can move the count at a moment it picks
  // with RespondWhen.
  Card quick =
      board.PlaceQuick(me, TYPE_TRAP, {.operation = [c = warden](const Call&) { Advance(c); }});
};

// Turn 4 brings the count to 1, short of the die's 2, and the monster stays away. Turn 5 brings it
// to 2, and that turn's Standby Phase returns it.
TEST(EquipAndMaterialTriggers, TheBanishedMonsterReturnsInTheStandbyPhaseOfTheTurnTheDieNames) {
  Banished b;
  EXPECT_EQ(b.ally.GetEquipGroup().GetFirst(), b.warden);
  ASSERT_TRUE(b.foe.IsLocation(LOCATION_REMOVED));
  b.board.EndTurn().Resolve();
  EXPECT_EQ(b.foe.GetTurnCounter(), 1);
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_REMOVED));
  b.board.EndTurn().Resolve();
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_MZONE));
}

// Turn 4 counts once by itself and once more through the trap, so the count is already 2 when the
// Standby Phase of turn 4 compares it with the die.
TEST(EquipAndMaterialTriggers, TheCountdownRunInTheDrawPhaseBringsTheReturnATurnEarlier) {
  Banished b;
  b.board.EndTurn().RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, b.quick).Resolve();
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetTurnCount(), 4);
  // A further turn shows that no leftover of the count or of the return moves the monster again.
  b.board.EndTurn().Resolve();
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_MZONE));
}

// The count passes the die before a Standby Phase can see it equal: the return ends, and the
// monster stays banished.
TEST(EquipAndMaterialTriggers, TheCountdownRunAfterTheStandbyPhaseEndsTheReturn) {
  Banished b;
  b.board.EndTurn().Resolve();
  // Turn 4's Standby Phase has gone by, so raising the count from 1 to 2 here makes it equal the
  // die with no phase left in that turn to act on it.
  b.board.Do(opponent, [&](const Call&) { Advance(b.warden); }).Resolve();
  EXPECT_EQ(b.foe.GetTurnCounter(), 2);
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_REMOVED));
  // Turn 5 counts before its Standby Phase compares: that phase sees 3 against a die of 2.
  b.board.EndTurn().Resolve();
  EXPECT_EQ(b.foe.GetTurnCounter(), 3);
  b.board.EndTurn().Resolve();
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_REMOVED));
}

// A turn whose Draw Phase is skipped still counts, in its Standby Phase, once: the monster comes
// back in the turn that the die names, and is not left banished for good.
TEST(EquipAndMaterialTriggers, ATurnWhoseDrawPhaseIsSkippedStillCounts) {
  for (bool standby_too : {false, true}) {
    Banished b;
    // Set before the turn is passed, since it is the opponent's coming turn 4 that has to lose the
    // phase.
    Duel::SkipPhase(opponent, PHASE_DRAW, RESET_PHASE | PHASE_DRAW);
    if (standby_too) Duel::SkipPhase(opponent, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
    b.board.EndTurn().Resolve();
    // With only the Draw Phase gone, the Standby Phase makes up the count and it reads 1. With
    // both gone nothing has counted, and it is still 0.
    EXPECT_EQ(b.foe.GetTurnCounter(), standby_too ? 0 : 1);
    EXPECT_TRUE(b.foe.IsLocation(LOCATION_REMOVED));
    // Turn 5 raises the count to 2 in the first case, which brings the monster back, but only to 1
    // in the second, which needs turn 6 as well.
    b.board.EndTurn().Resolve();
    if (standby_too) {  // the turn with neither phase played is not counted: one turn later
      EXPECT_TRUE(b.foe.IsLocation(LOCATION_REMOVED));
      b.board.EndTurn().Resolve();
    }
    EXPECT_TRUE(b.foe.IsLocation(LOCATION_MZONE)) << standby_too;
  }
}

// The Standby Phase of the turn the die names is skipped: the count stays at the die, and the
// monster comes back in the next Standby Phase that is played.
TEST(EquipAndMaterialTriggers, AReturnWhoseStandbyPhaseIsSkippedComesInTheNextOnePlayed) {
  Banished b;
  b.board.EndTurn().Resolve();
  // Turn 5 is mine. Its Draw Phase still raises the count from 1 to 2, but the phase that would
  // return the monster never comes.
  Duel::SkipPhase(me, PHASE_STANDBY, RESET_PHASE | PHASE_STANDBY);
  b.board.EndTurn().Resolve();
  EXPECT_EQ(b.foe.GetTurnCounter(), 2);
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_REMOVED));
  b.board.EndTurn().Resolve();
  // Still 2 and not 3: a count that has reached the die waits there, so the Standby Phase of turn
  // 6 finds the two equal.
  EXPECT_EQ(b.foe.GetTurnCounter(), 2);
  EXPECT_TRUE(b.foe.IsLocation(LOCATION_MZONE));
}

// Back on the field and banished again by a second warden, the monster is that warden's to count:
// the first one's count and return pass it over.
TEST(EquipAndMaterialTriggers, AMonsterBanishedAgainByAnotherWardenKeepsOnlyThatOnesCount) {
  Board board;
  Card first = board.Place(me, LOCATION_HAND, kWarden);
  Card second = board.Place(me, LOCATION_HAND, kWarden);
  Group allies = board.Fill(me, LOCATION_MZONE, 2);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.SummonByEffect(first, {.ignore_conditions = true}).Choose(allies[0]).Resolve();
  board.SummonByEffect(second, {.ignore_conditions = true}).Choose(allies[1]).Resolve();
  board.Rig({2});
  board.Attack(allies[0], foe).Trigger(first).Resolve();
  // Brings the monster back by another effect in turn 3, while the first warden's banishment is
  // still running with its count unmoved.
  board.Do(opponent, [foe](const Call&) { Duel::ReturnToField(foe); }).Resolve();
  ASSERT_TRUE(foe.IsLocation(LOCATION_MZONE));
  // The dice differ so that the wardens can be told apart. Were the first one's 2 still in force,
  // the monster would be back after the second EndTurn; were both counting, the counter would read
  // 2 after the first.
  board.Rig({6});
  board.Attack(allies[1], foe).Trigger(second).Resolve();
  ASSERT_TRUE(foe.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_EQ(foe.GetTurnCounter(), 1);
  board.EndTurn().Resolve();
  EXPECT_EQ(foe.GetTurnCounter(), 2);
  EXPECT_TRUE(foe.IsLocation(LOCATION_REMOVED));
}

TEST(EquipAndMaterialTriggers, TheWardenGoneBeforeItsBanishmentBanishesNothing) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card ally = board.Place(me, LOCATION_MZONE);
  // With 2000 DEF against the ally's 1000 ATK the foe outlasts the battle, so finding it on the
  // field at the end shows that the warden did nothing to it.
  Card foe =
      board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, {.position = POS_FACEUP_DEFENSE});
  board.SummonByEffect(warden, {.ignore_conditions = true}).Choose(ally).Resolve();
  // Meanwhile runs once the trigger is on the chain and before it resolves, so the warden is gone
  // by the time it would banish.
  board.Attack(ally, foe)
      .Trigger(warden)
      .Meanwhile([&] { Duel::Destroy(warden, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_MZONE));
}

// The battle opponent is banished while it is still in the battle: turned face-down and up it is,
// but banished and returned it is a new card, out of the battle, and stays.
TEST(EquipAndMaterialTriggers, TheWardenBanishesTheFoeOnlyWhileItIsStillInTheBattle) {
  for (auto [befalls, banished] :
       {std::pair(kTurnedFaceDownAndUp, true), std::pair(kBanishedAndReturned, false)}) {
    // Names the case in the failure message, as both run through the same expectations.
    SCOPED_TRACE(befalls.what);
    Board board;
    Card warden = board.Place(me, LOCATION_HAND, kWarden);
    Card ally = board.Place(me, LOCATION_MZONE);
    Card foe =
        board.Place(opponent, LOCATION_MZONE, {.defense = 2000}, {.position = POS_FACEUP_DEFENSE});
    board.SummonByEffect(warden, {.ignore_conditions = true}).Choose(ally).Resolve();
    board.Attack(ally, foe).Trigger(warden).Meanwhile([&] { befalls.befalls(foe); }).Resolve();
    EXPECT_EQ(foe.IsLocation(LOCATION_REMOVED), banished);
  }
}

// Reads what the two card modules declare, without playing the cards. The ASSERT before each group
// of reads stops the test if a module is not found, since its pointer is followed next.
TEST(EquipAndMaterialTriggers, TheWardenRollsADieAndNamesSpellcastersAsMaterial) {
  Board board;
  Module* warden = Duel::GetMetatable(kWarden);
  ASSERT_TRUE(warden);
  EXPECT_TRUE(warden->roll_dice);
  EXPECT_EQ(warden->material_race, RACE_SPELLCASTER);
  Module* tuner = Duel::GetMetatable(15839054);
  ASSERT_TRUE(tuner);
  EXPECT_EQ(tuner->listed_series, std::vector<Archetype>{SET_FUSION});
}

TEST(EquipAndMaterialTriggers, TheWardenIsOfferedNoBanishmentForADirectAttack) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card ally = board.Place(me, LOCATION_MZONE);
  // No Choose is needed: the ally is the one monster it can be equipped to.
  board.SummonByEffect(warden, {.ignore_conditions = true}).Resolve();
  EXPECT_EQ(warden.GetEquipTarget(), ally);
  // With no second card given, the attack is direct. There is no battle opponent to banish, and
  // the ally's 1000 ATK takes the opponent from 8000 to 7000.
  board.Attack(ally).NeverOffering(warden).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7000);
}

TEST(EquipAndMaterialTriggers, TheWardenCanBeDeclinedAndEquipsToAnOpponentsMonsterToo) {
  Board board({.turn_player = opponent});
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  // Face-down, so it is no candidate for the equip, and the warden goes to the opponent's monster
  // without a choice.
  Card mine = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.SummonByEffect(warden, {.ignore_conditions = true}).Resolve();
  EXPECT_EQ(warden.GetEquipTarget(), foe);
  // The opponent attacks, but the decision on the warden's trigger stays with its own player,
  // hence By(me).
  board.Attack(foe, mine).By(me).Decline(warden).Resolve();
  EXPECT_FALSE(mine.IsLocation(LOCATION_REMOVED));
}

TEST(EquipAndMaterialTriggers, TheWardenAloneStaysAndOneWhoseTargetLeftGoesToTheGraveyard) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  // An ordinary Special Summon is refused, which is why these tests summon the warden with
  // ignore_conditions.
  EXPECT_FALSE(warden.IsCanBeSpecialSummoned(Effect(), me));
  // With no other monster to be equipped to, it simply remains in the Monster Zone.
  board.SummonByEffect(warden, {.ignore_conditions = true}).Resolve();
  EXPECT_TRUE(warden.IsLocation(LOCATION_MZONE));

  Card other = board.Place(me, LOCATION_HAND, kWarden);
  Card ally = board.Place(me, LOCATION_MZONE);
  // The first warden is on the field as well, so the ally has to be named. It returns to the hand
  // before the equip happens, which leaves the second warden without a monster.
  board.SummonByEffect(other, {.ignore_conditions = true})
      .Choose(ally)
      .Meanwhile([&] { Duel::SendtoHand(ally, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
}

TEST(EquipAndMaterialTriggers, TheWardenWithoutASpellZoneGoesToTheGraveyard) {
  Board board;
  Card warden = board.Place(me, LOCATION_HAND, kWarden);
  Card ally = board.Place(me, LOCATION_MZONE);
  // Takes up all five Spell & Trap Zones. The ally is a valid monster for the equip, so the
  // missing zone alone sends the warden to the Graveyard.
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_TRAP});
  board.SummonByEffect(warden, {.ignore_conditions = true}).Resolve();
  EXPECT_TRUE(warden.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(ally.GetEquipGroup().empty());
}

// Gives a monster a Quick Effect that does nothing when it resolves. Tests use it as a probe:
// CanActivate tells whether the monster's effects are locked at that moment.
Card WithQuickEffect(Board& board, Player player) {
  Card monster = board.Place(player, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(monster, LOCATION_MZONE).SetOperation([] {}).Register();
  return monster;
}

TEST(EquipAndMaterialTriggers, TheZombieEquipsAMonsterOfItsGraveyardToAFoeForItsAttack) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 11327848);
  Card tribute = board.Place(me, LOCATION_MZONE);
  Card dead = board.Place(me, LOCATION_GRAVE, {.attack = 700});
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  Card foe = WithQuickEffect(board, opponent);
  Card other = WithQuickEffect(board, opponent);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  // The tribute reaches the Graveyard before the trigger looks there, so it is offered beside the
  // monster that already lay in it. The Spell in the Graveyard and the opponent's face-down
  // monster are left out.
  board.Summon(c)
      .Choose(tribute)
      .Trigger(c)
      .Offering({tribute, dead})
      .Choose(dead)
      .Offering({foe, other})
      .Choose(foe)
      .Resolve();
  EXPECT_EQ(dead.GetEquipTarget(), foe);
  // The equipped monster's own ATK is taken off: 1000 - 700 = 300.
  EXPECT_EQ(foe.GetAttack(), 300);
  EXPECT_FALSE(board.CanActivate(foe));
  EXPECT_TRUE(board.CanActivate(other));
  // Both the ATK loss and the lock on the foe's effects end once the zombie leaves the field.
  board.Destroy(opponent, c).Resolve();
  EXPECT_EQ(foe.GetAttack(), 1000);
  EXPECT_TRUE(board.CanActivate(foe));
}

TEST(EquipAndMaterialTriggers, TheZombieLocksOnlyMonstersThatBearItsPlayersCards) {
  Board board({.turn_player = opponent});
  // Placed and not summoned, so its trigger never runs. The lock comes from its presence and looks
  // at who controls the cards equipped to a monster, whichever way they got there.
  board.Place(me, LOCATION_MZONE, 11327848);
  Card foe = WithQuickEffect(board, opponent);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(theirs, foe);
  EXPECT_TRUE(board.CanActivate(foe));
  Card mine = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP});
  board.Equip(mine, foe);
  EXPECT_FALSE(board.CanActivate(foe));
}

TEST(EquipAndMaterialTriggers, TheZombieNeedsBothTargetsAndATributeSummon) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 11327848);
  Card tribute = board.Place(me, LOCATION_MZONE);
  // Sends the tribute out of play instead of to the Graveyard. That leaves no monster there to
  // equip, although the opponent has a face-up one.
  board.Affect(tribute, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_MZONE);
  board.Summon(c).Choose(tribute).NeverOffering(c).Resolve();

  Board no_foe;
  Card zombie = no_foe.Place(me, LOCATION_HAND, 11327848);
  Card fodder = no_foe.Place(me, LOCATION_MZONE);
  no_foe.Place(me, LOCATION_GRAVE);
  // Here the Graveyard has monsters, but the only foe is face-down and cannot be targeted.
  no_foe.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  no_foe.Summon(zombie).Choose(fodder).NeverOffering(zombie).Resolve();
  Card special = no_foe.Place(me, LOCATION_HAND, 11327848);
  no_foe.Place(opponent, LOCATION_MZONE);
  // Both targets exist by now, so the missing offer is down to the way of summoning alone.
  no_foe.SummonByEffect(special).NeverOffering(special).Resolve();
}

TEST(EquipAndMaterialTriggers, TheZombieEquipsNothingWhenTheFoeTurnedFaceDown) {
  Board board;
  Card c = board.Place(me, LOCATION_HAND, 11327848);
  Card tribute = board.Place(me, LOCATION_MZONE);
  Card dead = board.Place(me, LOCATION_GRAVE);
  Card foe = board.Place(opponent, LOCATION_MZONE);
  board.Summon(c)
      .Choose(tribute)
      .Trigger(c)
      .Choose(dead)
      .Meanwhile([&] { Duel::ChangePosition(foe, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(dead.IsLocation(LOCATION_GRAVE));
}

// The one kind of card that the tuner's search may take: both a Spell and of the listed series.
const Plain kFusionSpell = {.type = TYPE_SPELL, .setcodes = {SET_FUSION}};

TEST(EquipAndMaterialTriggers, TheTunerUsedForASynchroSearchesAFusionSpell) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 15839054);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card spell = board.Place(me, LOCATION_DECK, kFusionSpell);
  // A Trap of the right series and a Spell outside it. Neither is a candidate, so the search finds
  // its card without a Choose.
  board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_FUSION}});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card synchro = board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = 6});
  Synchro::AddProcedure(synchro);
  // The other material has Level 3, so the tuner supplies the remaining 3 of the Synchro Monster's
  // Level 6.
  board.SpecialSummon(synchro).Choose({c, other}).Trigger(c).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && board.WasShown(spell));
}

// As material for a Synchro Summon made by an effect that goes on afterwards.
TEST(EquipAndMaterialTriggers, TheTunersSearchAnswersAUseFollowedByMore) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 15839054);
  Card other = board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_DECK, kFusionSpell);
  board
      .Do(me,
          [&](const Call&) {
            Duel::SendtoGrave(c, REASON_SYNCHRO | REASON_MATERIAL);
            // No Synchro procedure runs here, so the event that tells the tuner it was used is
            // raised by hand, with the reason its trigger looks for.
            Duel::RaiseSingleEvent(c, {.code = EVENT_BE_MATERIAL, .eg = c, .r = REASON_SYNCHRO});
            // Separates the use as material from what follows, so that the use is no longer the
            // last thing to happen. The search is offered all the same.
            Duel::BreakEffect();
            Duel::SendtoGrave(other, REASON_EFFECT);
          })
      .Decline(c)
      .Resolve();
}

TEST(EquipAndMaterialTriggers, TheTunerSentOtherwiseSearchesNothing) {
  Board board;
  Card c = board.Place(me, LOCATION_MZONE, 15839054);
  board.Place(me, LOCATION_DECK, kFusionSpell);
  // A fitting Spell is in the Deck, so it is the manner of leaving, by destruction, that keeps the
  // search from being offered.
  board.Destroy(opponent, c).NeverOffering(c).Resolve();
  Card tuner = board.Place(me, LOCATION_MZONE, 15839054);
  Card other = board.Place(me, LOCATION_MZONE, {.level = 3});
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .level = 3});
  Xyz::AddProcedure(xyz, {.level = 3, .count = 2});
  // Used as material again, but for an Xyz Summon, which the trigger does not answer.
  board.SpecialSummon(xyz).Choose({tuner, other}).NeverOffering(tuner).Resolve();
}

}  // namespace
