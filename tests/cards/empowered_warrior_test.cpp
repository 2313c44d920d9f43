/*
 * Checks a Pendulum monster that banishes and destroys, and a guard that calls a Spellcaster from
 * the Deck when an opponent's attack destroys it. Boards are laid out, the players' answers are
 * scripted up to Resolve, and the resulting zones are compared. Much here turns on the moment at
 * which a fact counts: the scale must still be in its zone when its link resolves, whereas the
 * guard goes by who controlled the attacker when it attacked, wherever that card has gone since.
 */
#include "board.h"

namespace {

// The Pendulum is played both ways: from the Pendulum Zone for its destruction, and from the hand
// as a monster for its banishing trigger.
constexpr Passcode kPendulum = 28865322, kGuard = 29687169;
const Plain kWarrior = {.type = TYPE_EFFECT, .setcodes = {SET_EMPOWERED_WARRIOR}};

TEST(EmpoweredWarrior, ThePendulumBanishesAWarriorFromTheGraveyardToDestroyACardOncePerTurn) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kPendulum);
  Card fielded = board.Place(me, LOCATION_MZONE, kWarrior);
  Card theirs = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  EXPECT_FALSE(board.CanActivate(scale));  // a Warrior on the field does not pay
  Card buried = board.Place(me, LOCATION_GRAVE, kWarrior);
  // A second Warrior stays in the Graveyard, so the cost could be paid again and the refusal at
  // the end comes from the limit.
  board.Place(me, LOCATION_GRAVE, kWarrior);
  // The first Choose pays the cost, the second names the card to destroy.
  board.Activate(scale).Choose({buried}).Choose({theirs}).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_REMOVED) && buried.IsFaceup());
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && fielded.IsOnField());
  EXPECT_FALSE(board.CanActivate(scale));
}

TEST(EmpoweredWarrior, UnderTheFieldBanishRuleThePendulumTakesAFaceupWarriorInstead) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kPendulum);
  board.Place(me, LOCATION_GRAVE, kWarrior);
  board.Place(me, LOCATION_MZONE, kWarrior, {.position = POS_FACEDOWN_DEFENSE});
  // Puts me under an effect by its code, with no card laid out for it. From here neither the
  // Warrior in the Graveyard nor the face-down one can pay, so activation waits for a face-up
  // Warrior.
  board.Affect(me, 69832741);
  EXPECT_FALSE(board.CanActivate(scale));
  Card fielded = board.Place(me, LOCATION_MZONE, kWarrior);
  // The only face-up Warrior is the cost, so the scripted choice is the target alone. The scale
  // may pick itself, and a destroyed Pendulum Monster goes to the Extra Deck instead of the
  // Graveyard.
  board.Activate(scale).Choose({scale}).Resolve();
  EXPECT_TRUE(fielded.IsLocation(LOCATION_REMOVED) && scale.IsLocation(LOCATION_EXTRA));
}

TEST(EmpoweredWarrior, ThePendulumsDestructionNeedsItStillInItsZone) {
  Board board;
  Card scale = board.Place(me, LOCATION_PZONE, kPendulum);
  board.Place(me, LOCATION_GRAVE, kWarrior);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  // Cost and target are settled before the scale goes back to the hand, so what fails is the
  // destruction at resolution, not the activation.
  board.Activate(scale)
      .Choose({theirs})
      .Meanwhile([scale] { Duel::SendtoHand(scale, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs.IsOnField());
}

TEST(EmpoweredWarrior, EachSummonOffersABanishEvenInTheDamageStep) {
  Board board;
  Card warrior = board.Place(me, LOCATION_HAND, kPendulum);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  board.Summon(warrior).Trigger(warrior).Choose({theirs}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_REMOVED));
  Card again = board.Place(opponent, LOCATION_MZONE);
  // Back in the hand, the same copy can be summoned again in the same turn, which is how the
  // trigger is shown to have no limit.
  board.SendToHand(me, warrior).Resolve();
  board.SummonByEffect(warrior).Decline(warrior).Resolve();
  EXPECT_TRUE(again.IsOnField());
  board.SendToHand(me, warrior).Resolve();
  board.SummonByEffect(warrior).Trigger(warrior).Choose({again}).Resolve();  // no count limit
  EXPECT_TRUE(again.IsLocation(LOCATION_REMOVED));
}

TEST(EmpoweredWarrior, TheGuardCallsASpellcasterOnlyWhenAnOpponentsAttackDestroysIt) {
  // The rows try one condition at a time: 1500 is the highest attack allowed, 1501 is just past
  // it, and 1000 would do but for the race. Only the first row is spelled Case, because the list's
  // type is deduced from it and the bare braces follow.
  struct Case {
    int attack;
    Race race;
    bool summoned;
  };
  for (auto [attack, race, summoned] : {Case{1500, RACE_SPELLCASTER, true},
                                        {1501, RACE_SPELLCASTER, false},
                                        {1000, RACE_WARRIOR, false}}) {
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card caster = board.Place(me, LOCATION_DECK, {.race = race, .attack = attack});
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    auto play = board.Attack(attacker, guard);
    // The trigger is scripted only where it is expected; in the other rows the battle simply runs
    // out and the caster must still be in the Deck.
    if (summoned) (void)play.Trigger(guard);
    play.Resolve();
    EXPECT_EQ(caster.IsLocation(LOCATION_MZONE), summoned) << attack;
    if (summoned) {
      EXPECT_TRUE(caster.IsPosition(POS_FACEUP_ATTACK));
    }
  }
  // Attacking, it calls nothing; declined, nothing comes.
  Board board;
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card caster = board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER});
  board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER});
  Card wall = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // In my own turn the guard runs into the stronger wall and falls as the attacker, with callable
  // monsters in the Deck.
  board.Attack(guard, wall).Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_DECK));
  Board other({.turn_player = opponent});
  Card second = other.Place(me, LOCATION_MZONE, kGuard);
  other.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER});
  Card attacker = other.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  other.Attack(attacker, second).Decline(second).Resolve();
  // Zero means that the guard is gone and that nothing took its place.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

// The opponent's attacker that I own has come to me by the time the guard's trigger is asked:
// destroyed in the same battle, or banished by its own trigger's cost. It attacked as theirs.
TEST(EmpoweredWarrior, TheGuardAnswersAnOpponentsAttackerThatHasMovedOnToItsOwner) {
  for (bool banished : {false, true}) {
    SCOPED_TRACE(banished);
    Board board({.turn_player = opponent});
    Card guard = board.Place(me, LOCATION_MZONE, kGuard);
    Card caster = board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .attack = 1500});
    // With 1600 the attacker and the guard destroy each other, which sends the attacker to my
    // Graveyard. With 3000 it would survive the battle, so there the forced banish is what moves
    // it.
    Card attacker =
        board.Place(opponent, LOCATION_MZONE, {.attack = banished ? 3000 : 1600}, {.owner = me});
    if (banished) board.BanishesItselfOn(attacker, EVENT_BATTLED, /*forced=*/true);
    board.Attack(attacker, guard).Trigger(guard).Resolve();
    // Stops the test if the attacker has not come to me, since the last check would then say
    // nothing about this case.
    ASSERT_TRUE(attacker.IsControler(me) && !attacker.IsOnField());
    EXPECT_TRUE(caster.IsLocation(LOCATION_MZONE));
  }
}

// The opponent's attacker that I take once damage is calculated, and that the same battle then
// destroys into its owner's Graveyard, attacked as theirs: the guard still calls.
TEST(EmpoweredWarrior, TheGuardAnswersAnAttackerTakenAfterDamageCalculation) {
  Board board({.turn_player = opponent});
  Card guard = board.Place(me, LOCATION_MZONE, kGuard);
  Card caster = board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .attack = 1500});
  // Equal attack makes both monsters fall, which the test needs: the attacker has to leave the
  // field after it has changed sides.
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = guard.GetAttack()});
  bool taken = false;
  Watcher(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}), LOCATION_SZONE,
          EVENT_BATTLED)
      .SetOperation([attacker, &taken](const Call&) {
        Duel::GetControl(attacker, me);
        // Noted at this moment because it cannot be seen afterwards: in its owner's Graveyard the
        // attacker is the opponent's again.
        taken = attacker.IsControler(me) && attacker.IsOnField();
      })
      .Register();
  board.Attack(attacker, guard).Trigger(guard).Resolve();
  ASSERT_TRUE(taken && attacker.IsLocation(LOCATION_GRAVE) && attacker.IsControler(opponent));
  EXPECT_TRUE(guard.IsLocation(LOCATION_GRAVE) && caster.IsLocation(LOCATION_MZONE));
}

// Taken by the opponent and destroyed there by my attack, the guard goes to my Graveyard, and its
// trigger is mine: the attacker was mine, not an opponent's, and nothing is called.
TEST(EmpoweredWarrior, TheGuardTakenByTheOpponentAnswersNoAttackOfMine) {
  Board board;
  Card guard = board.Place(opponent, LOCATION_MZONE, kGuard, {.owner = me});
  board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .attack = 1500});
  Card attacker = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  // The Deck holds a Spellcaster that would qualify, so the guard stays silent because of whose
  // attack it was. The one monster counted below is the attacker.
  board.Attack(attacker, guard).NeverOffering(guard).Resolve();
  ASSERT_TRUE(guard.IsLocation(LOCATION_GRAVE) && guard.IsControler(me));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

}  // namespace
