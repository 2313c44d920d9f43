#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kFortress = 13247801, kSoldier = 23469398, kShield = 23782705;

Plain Machine(int level, std::vector<Archetype> setcodes = {}) {
  return {.setcodes = setcodes, .race = RACE_MACHINE, .level = level};
}

bool Targetable(Board& board, Player by, Card card) {
  bool targetable = false;
  board.Do(by, [&](const Call& call) { targetable = card.IsCanBeEffectTarget(call.e); }).Resolve();
  return targetable;
}

// While a Level 7 or higher Machine stands, the Level 6 or lower Machines are out of the
// opponent's reach; the big one itself is not.
TEST(Machina, TheFortressSheltersSmallMachinesBehindABigOne) {
  Board board;
  board.Place(me, LOCATION_SZONE, kFortress, {.position = POS_FACEUP});
  Card small = board.Place(me, LOCATION_MZONE, Machine(6));
  Card other = board.Place(me, LOCATION_MZONE, {.level = 4});
  Card attacker = board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(Targetable(board, opponent, small));
  EXPECT_TRUE(attacker.GetAttackableTarget().monsters.IsContains(small));
  Card big = board.Place(me, LOCATION_MZONE, Machine(7));
  EXPECT_FALSE(Targetable(board, opponent, small));
  EXPECT_TRUE(Targetable(board, me, small));
  EXPECT_TRUE(Targetable(board, opponent, big) && Targetable(board, opponent, other));
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_FALSE(open.IsContains(small));
  EXPECT_TRUE(open.IsContains(big) && open.IsContains(other));
}

// It does not show what it recovers.
TEST(Machina, TheFortressRecoversAMachineWhenAFaceupOneIsDestroyed) {
  Board board;
  Card fortress = board.Place(me, LOCATION_SZONE, kFortress, {.position = POS_FACEUP});
  Card fallen = board.Place(me, LOCATION_MZONE, Machine(4));
  Card back = board.Place(me, LOCATION_GRAVE, Machine(8));
  board.Destroy(opponent, fallen).By(me).Trigger(fortress).Choose({back}).Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(back, opponent));
  Card again = board.Place(me, LOCATION_MZONE, Machine(4));
  board.Destroy(opponent, again).By(me).NeverOffering(fortress).Resolve();

  // Destroyed by battle, in the Damage Step.
  Board battle({.turn_player = opponent});
  Card fort = battle.Place(me, LOCATION_SZONE, kFortress, {.position = POS_FACEUP});
  Card defender = battle.Place(me, LOCATION_MZONE, Machine(4));
  Card big = battle.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  battle.Attack(big, defender).By(me).Trigger(fort).Choose({defender}).Resolve();
  EXPECT_TRUE(defender.IsLocation(LOCATION_HAND));

  Board hidden;
  Card copy = hidden.Place(me, LOCATION_SZONE, kFortress, {.position = POS_FACEUP});
  Card setdown = hidden.Place(me, LOCATION_MZONE, Machine(4), {.position = POS_FACEDOWN_DEFENSE});
  Card beast = hidden.Place(me, LOCATION_MZONE, {.race = RACE_BEAST});
  hidden.Place(me, LOCATION_GRAVE, Machine(4));
  hidden.Destroy(opponent, setdown).NeverOffering(copy).Resolve();
  hidden.Destroy(opponent, beast).NeverOffering(copy).Resolve();
}

// The destruction is read as it left the Machine: one that its own forced trigger's cost banished
// and sent back to the Graveyard before the Fortress is offered still opens it, and, a Machine in
// the Graveyard, may be the one recovered; a target that leaves the Graveyard and comes back while
// the link waits is a new card and stays there.
TEST(Machina, TheFortressAnswersTheDestructionOnceTheMachineHasMovedOn) {
  {
    Board board;
    Card fortress = board.Place(me, LOCATION_SZONE, kFortress, {.position = POS_FACEUP});
    Card fallen = board.Place(me, LOCATION_MZONE, Machine(4));
    ComesBackToTheGraveyardOn(board, fallen, EVENT_DESTROYED);
    board.Destroy(opponent, fallen).Trigger(fortress).Choose({fallen}).Resolve();
    EXPECT_TRUE(fallen.IsLocation(LOCATION_HAND));
  }
  Board board;
  Card fortress = board.Place(me, LOCATION_SZONE, kFortress, {.position = POS_FACEUP});
  Card fallen = board.Place(me, LOCATION_MZONE, Machine(4));
  Card back = board.Place(me, LOCATION_GRAVE, Machine(8));
  board.Destroy(opponent, fallen)
      .Trigger(fortress)
      .Choose({back})
      .Meanwhile([&] {
        Duel::Remove(back, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(back, REASON_EFFECT | REASON_RETURN);
      })
      .Resolve();
  EXPECT_TRUE(back.IsLocation(LOCATION_GRAVE));
}

TEST(Machina, TheSoldierSummonsItselfForAnotherMachinaDiscard) {
  Board board;
  Card soldier = board.Place(me, LOCATION_HAND, kSoldier);
  board.Place(me, LOCATION_HAND, kSoldier);
  board.Place(me, LOCATION_HAND, Machine(4));
  Card paid = board.Place(me, LOCATION_HAND, Machine(4, {SET_MACHINA}));
  board.Activate(soldier, 0).Choose({paid}).Resolve();
  EXPECT_TRUE(soldier.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE));
  board.Place(me, LOCATION_HAND, Machine(4, {SET_MACHINA}));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kSoldier), 0));
}

// In the opponent's turn it trades a face-up Machine for a Machina of no higher Level and another
// name; the target is destroyed only once the summon took place.
TEST(Machina, TheSoldierTradesAMachineForAMachinaFromTheDeck) {
  Board board({.turn_player = opponent});
  Card soldier = board.Place(me, LOCATION_MZONE, kSoldier);
  Card same_level = board.Place(me, LOCATION_DECK, Machine(4, {SET_MACHINA}));
  board.Place(me, LOCATION_DECK, Machine(5, {SET_MACHINA}));
  board.Place(me, LOCATION_DECK, kSoldier);
  board.Place(me, LOCATION_DECK, Machine(3));
  board.Do(opponent, [](const Call&) {})
      .Respond(soldier, 1)
      .Choose({soldier})
      .Offering({same_level})
      .Choose({same_level})
      .Resolve();
  EXPECT_TRUE(same_level.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(soldier.IsLocation(LOCATION_GRAVE));
  Card second = board.Place(me, LOCATION_MZONE, kSoldier);
  board.Place(me, LOCATION_DECK, Machine(3, {SET_MACHINA}));
  board.Do(opponent, [](const Call&) {}).NeverOffering(second).Resolve();

  Board mine;
  EXPECT_FALSE(mine.CanActivate(mine.Place(me, LOCATION_MZONE, kSoldier), 1));

  Board full({.turn_player = opponent});
  Card last = full.Place(me, LOCATION_MZONE, kSoldier);
  Card kept = full.Place(me, LOCATION_MZONE, Machine(4));
  full.Place(me, LOCATION_DECK, Machine(4, {SET_MACHINA}));
  full.Do(opponent, [](const Call&) {})
      .Respond(last, 1)
      .Choose({kept})
      .Meanwhile([&] { full.Fill(me, LOCATION_MZONE, 3); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

TEST(Machina, TheShieldKeepsOtherMachinaMonstersFromBeingAttacked) {
  Board board;
  Card shield = board.Place(opponent, LOCATION_MZONE, kShield);
  Card namesake = board.Place(opponent, LOCATION_MZONE, kShield);
  Card theirs = board.Place(opponent, LOCATION_MZONE, Machine(4, {SET_MACHINA}));
  Card plain = board.Place(opponent, LOCATION_MZONE, Machine(4));
  board.Place(me, LOCATION_MZONE, Machine(4, {SET_MACHINA}));
  Card attacker = board.Place(me, LOCATION_MZONE);
  Group open = attacker.GetAttackableTarget().monsters;
  EXPECT_FALSE(open.IsContains(theirs));
  EXPECT_TRUE(open.IsContains(shield) && open.IsContains(namesake) && open.IsContains(plain));
}

// The Soldier's trade is declared as a summon for no player: here the Soldier is the opponent's.
TEST(Machina, TheSoldiersTradeIsDeclaredForNoPlayer) {
  Board board;
  Card soldier = board.Place(opponent, LOCATION_MZONE, kSoldier);
  board.Place(opponent, LOCATION_DECK, Machine(4, {SET_MACHINA}));
  board.Do(me, [](const Call&) {})
      .Respond(soldier, 1)
      .Choose({soldier})
      .Inspect([] { ExpectDeclaredFrom(2, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
