// What the tests of cards that target the attacker, or another fixed card, without a selection
// share: whether the link's target test accepts a card as the link resolves, once the attacker (or
// that card) has changed or not.
#pragma once

#include <vector>

#include "board.h"
#include "while_it_waits.h"

struct AttackerTargetCase {
  const char* name;
  void (*change)(Card attacker);  // done first, when given
  bool asks_of_attacker;          // or of another card
  bool valid;
};

inline void SendAttackerToTheGraveyard(Card attacker) {
  Duel::SendtoGrave(attacker, REASON_EFFECT);
}

// A test that accepts the attacker alone, and only while it is still in the battle: turned
// face-down and up it still is; banished and returned it is a new card, and no attacker.
inline const std::vector<AttackerTargetCase> kAttackerWhileInTheBattle = {
    {"the attacker on the field", nullptr, true, true},
    {"the attacker turned face-down and up", TurnFaceDownAndUp, true, true},
    {"the attacker sent to the Graveyard", SendAttackerToTheGraveyard, true, false},
    {"the attacker banished and returned", BanishAndReturn, true, false},
    {"another monster", nullptr, false, false},
};

// Plays on; as the link on the chain starts to resolve, makes the case's change to the attacker and
// expects the link's target test to answer for the attacker, or for the other card, as the case
// says.
inline void ExpectValidTarget(Play& play, const AttackerTargetCase& c, Card attacker, Card other,
                              SourceLine where = SourceLine::Here()) {
  bool valid = !c.valid;
  play.Meanwhile([&] {
        if (c.change) c.change(attacker);
        valid = Duel::CheckChainTarget(1, c.asks_of_attacker ? attacker : other);
      })
      .Resolve(where);
  EXPECT_EQ(valid, c.valid) << c.name << ", asked at " << where.file << ":" << where.line;
}

// A card of mine that keeps the opponent from activating while it battles: banished and returned by
// the cost of its own trigger as it attacks or is attacked, it is a new card outside the battle,
// though the battle still names it, and the opponent may answer with a Trap.
inline void ExpectNoLockOnceItCameBack(Passcode code, bool attacks) {
  SCOPED_TRACE(attacks ? "attacking" : "attacked");
  Board board({.turn_player = attacks ? me : opponent});
  Card mine = board.Place(me, LOCATION_MZONE, code);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  board.MovesItselfOn(mine, attacks ? EVENT_ATTACK_ANNOUNCE : EVENT_BE_BATTLE_TARGET,
                      BanishAndReturnItself, /*forced=*/true);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.ToBattlePhase().Resolve();
  Play play = attacks ? board.Attack(mine, theirs) : board.Attack(theirs, mine);
  // The attacked card that came back is a new one, and the opponent declines to attack again.
  (attacks ? play.By(opponent).Respond(trap) : play.By(opponent).Respond(trap).No()).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// The same card taken by the opponent by its own trigger as it attacks or is attacked: it battles
// for no one, and the lock does not turn on me, its old controller, who may answer with a Trap.
inline void ExpectNoLockOnceItWasTaken(Passcode code, bool attacks) {
  SCOPED_TRACE(attacks ? "attacking" : "attacked");
  Board board({.turn_player = attacks ? me : opponent});
  Card mine = board.Place(me, LOCATION_MZONE, code);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0});
  board.MovesItselfOn(
      mine, attacks ? EVENT_ATTACK_ANNOUNCE : EVENT_BE_BATTLE_TARGET,
      [](const Call& call) {
        if (!call.IsProbe()) TakeIt(call.Handler());
        return true;
      },
      /*forced=*/true);
  Card trap = board.PlaceQuick(me, TYPE_TRAP, action::Recover(100));
  board.ToBattlePhase().Resolve();
  Play play = attacks ? board.Attack(mine, theirs) : board.Attack(theirs, mine);
  // The attacked card taken, the opponent declines to attack again.
  (attacks ? play.Respond(trap) : play.Respond(trap).By(opponent).No()).Resolve();
  EXPECT_TRUE(mine.IsControler(opponent));
  EXPECT_EQ(Duel::GetLP(me), 8100);
}
