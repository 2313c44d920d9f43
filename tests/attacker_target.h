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
