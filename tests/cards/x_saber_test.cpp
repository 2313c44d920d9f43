#include "board.h"

namespace {

constexpr Passcode kSynchro = 2203790, kCounter = 11052544, kRevival = 13504844, kToll = 23093604,
                   kReturner = 26993374;

const Plain kSaber = {.type = TYPE_EFFECT, .setcodes = {SET_X_SABER}};

// Only face-up Attack Position X-Sabers count, XX-Sabers among them; the player picks exactly that
// many face-up cards, their own included.
TEST(XSaber, TheCounterDestroysAsManyAsTheSabersInAttackPosition) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCounter);
  Card attacking = board.Place(me, LOCATION_MZONE, kSaber);
  Card double_saber = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_XX_SABER}});
  board.Place(me, LOCATION_MZONE, kSaber, {.position = POS_FACEUP_DEFENSE});
  board.Place(me, LOCATION_MZONE, kSaber, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.setcodes = {SET_SABER}});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  Card facedown = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(trap).Choose({theirs, attacking}).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && attacking.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(double_saber.IsOnField() && facedown.IsOnField());
}

// With no X-Saber in Attack Position the count is 0: the card can still be activated, and it
// destroys nothing.
TEST(XSaber, TheCounterWithNoSaberInAttackPositionDestroysNothing) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kCounter);
  Card defending = board.Place(me, LOCATION_MZONE, kSaber, {.position = POS_FACEUP_DEFENSE});
  Card theirs = board.Place(opponent, LOCATION_MZONE, Plain{});
  board.Activate(trap).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(defending.IsOnField() && theirs.IsOnField());
}

TEST(XSaber, TheRevivalSummonsTwoFromEitherGraveyardOrNone) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevival);
  board.Place(opponent, LOCATION_MZONE, kSaber);  // the opponent's saber is enough
  Card mine = board.Place(me, LOCATION_GRAVE, kSaber);
  Card theirs = board.Place(opponent, LOCATION_GRAVE, kSaber);
  board.Place(me, LOCATION_GRAVE, Plain{});
  board.Activate(trap).Choose({mine, theirs}).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE) && theirs.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs.IsControler(me));

  Board full;
  Card other = full.Place(me, LOCATION_SZONE, kRevival);
  full.Place(me, LOCATION_MZONE, kSaber);
  full.Fill(me, LOCATION_MZONE, 2);
  Group two = full.Fill(me, LOCATION_GRAVE, 2, kSaber);
  full.Activate(other)
      .Choose(two)
      .Meanwhile([&] { full.Place(me, LOCATION_MZONE, Plain{}); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3);  // both, and the trap
}

TEST(XSaber, TheRevivalNeedsAFaceupSaber) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kRevival);
  board.Place(me, LOCATION_MZONE, kSaber, {.position = POS_FACEDOWN_DEFENSE});
  board.Fill(me, LOCATION_GRAVE, 2, kSaber);
  EXPECT_FALSE(board.CanActivate(trap));
}

// Its non-Tuners must be X-Sabers; once Synchro Summoned it may destroy up to 3 Spells and Traps.
TEST(XSaber, TheSynchroDestroysSpellsAndTrapsWhenSynchroSummoned) {
  Board board;
  Card synchro = board.Place(me, LOCATION_EXTRA, kSynchro);
  Card tuner = board.Place(me, LOCATION_MZONE, {.type = TYPE_TUNER | TYPE_EFFECT, .level = 3});
  Card plain = board.Place(me, LOCATION_MZONE, Plain{});
  EXPECT_FALSE(board.CanSpecialSummon(synchro));
  Card saber = board.Place(me, LOCATION_MZONE, kSaber);
  Group traps = board.Fill(opponent, LOCATION_SZONE, 3, {.type = TYPE_TRAP});
  Card spell = board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  board.SpecialSummon(synchro).Choose({tuner, saber}).Trigger(synchro).Choose(traps).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_SZONE), 0);
  EXPECT_TRUE(spell.IsOnField() && plain.IsOnField());

  Board other;
  Card revived = other.Place(me, LOCATION_GRAVE, kSynchro);
  other.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  other.SummonByEffect(revived, {.ignore_revive_limit = true}).NeverOffering(revived).Resolve();
}

// Face-up in Defense Position it costs its controller 1000 in the opponent's Standby Phase only.
TEST(XSaber, TheTollHurtsItsControllerInTheOpponentsStandbyPhase) {
  for (auto [position, damage] :
       {std::pair(POS_FACEUP_DEFENSE, 1000), {POS_FACEUP_ATTACK, 0}, {POS_FACEDOWN_DEFENSE, 0}}) {
    Board board;
    board.Place(me, LOCATION_MZONE, kToll, {.position = position});
    board.EndTurn().Resolve();
    EXPECT_EQ(Duel::GetLP(me), 8000 - damage) << position;
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    board.EndTurn().Resolve();  // my own Standby Phase
    EXPECT_EQ(Duel::GetLP(me), 8000 - damage);
  }
  // Turned face-down before it resolves, it deals nothing.
  Board board;
  Card toll = board.Place(me, LOCATION_MZONE, kToll, {.position = POS_FACEUP_DEFENSE});
  board.EndTurn().Meanwhile([&] { Duel::ChangePosition(toll, POS_FACEDOWN_DEFENSE); }).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(XSaber, TheTollIsNeverDestroyedByBattle) {
  Board board({.turn_player = opponent});
  Card toll = board.Place(me, LOCATION_MZONE, kToll);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, toll).Resolve();
  EXPECT_TRUE(toll.IsOnField());
}

// Tributed after destroying a monster that went to the Graveyard, it puts that monster on top of
// the Deck; a monster banished instead is not answered.
TEST(XSaber, TheReturnerPutsItsVictimOnTopOfTheDeck) {
  Board board;
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(returner, victim).Trigger(returner).Resolve();
  EXPECT_TRUE(returner.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(victim.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetDecktopGroup(opponent, 1).GetFirst(), victim);

  Board banished;
  Card other = banished.Place(me, LOCATION_MZONE, kReturner);
  Card gone = banished.Place(opponent, LOCATION_MZONE, {.attack = 500});
  banished.Affect(gone, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED);
  banished.Attack(other, gone).NeverOffering(other).Resolve();
}

// The victim banishes itself from the Graveyard as the cost of its own trigger before the
// returner's window: the monster that the battle sent there is gone, and the banished card is not
// that monster.
TEST(XSaber, TheReturnerIsNotOfferedForAVictimThatLeftTheGraveyard) {
  Board board({.turn_player = opponent});
  Card returner = board.Place(me, LOCATION_MZONE, kReturner);
  Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 0});
  board.BanishesItselfOn(victim, EVENT_TO_GRAVE);
  board.Attack(victim, returner).Trigger(victim).NeverOffering(returner).Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(returner.IsLocation(LOCATION_MZONE));
}

// The victim moves on while the return waits: banished and sent back, it is a new card in the
// Graveyard, and stays there; added to the hand, it stays in the hand. The Tribute stays paid.
TEST(XSaber, TheReturnerReturnsNothingOnceItsVictimMovedOnWhileItWaits) {
  struct Case {
    void (*befalls)(Card);
    Location stays;
  };
  for (auto [befalls, stays] :
       {Case{[](Card c) {
               Duel::Remove(c, POS_FACEUP, REASON_EFFECT);
               Duel::SendtoGrave(c, REASON_EFFECT | REASON_RETURN);
             },
             LOCATION_GRAVE},
        {[](Card c) { Duel::SendtoHand(c, REASON_EFFECT); }, LOCATION_HAND}}) {
    Board board;
    Card returner = board.Place(me, LOCATION_MZONE, kReturner);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(returner, victim).Trigger(returner).Meanwhile([&] { befalls(victim); }).Resolve();
    EXPECT_TRUE(returner.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(victim.IsLocation(stays));
  }
}

}  // namespace
