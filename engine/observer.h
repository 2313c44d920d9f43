#pragma once

#include <string>

#include "state.h"

namespace engine {

// A ScriptError that was caught at the edge of a callback.
struct Fault {
  Passcode passcode = 0;
  std::string effect;
  std::string message;
  SourceLine where;

  std::string Text() const;
};

// What a card's last move wrote of its past, which the card's next move writes anew.
enum class Past {
  kReason,
  kReasonCard,
  kReasonEffect,
  kReasonPlayer,
  kPreviousPlace,
  kPreviousPosition,
  kPreviousControler,
  kSummonType,
  kSummonPlace,
  kSummonPlayer,
  kMaterials,
};

// Whoever watches a duel: the log printer, the sweep, the tests.
class Observer {
 public:
  virtual ~Observer() = default;
  virtual bool WantsLog() const { return false; }
  virtual void Logged(const std::string& /*line*/) {}
  virtual void Faulted(const Fault&) {}
  virtual void Shown(Player /*viewer*/, const Group&) {}
  virtual void Hinted(HintKind, Player, Number) {}
  virtual void Messaged(const std::string& /*text*/) {}  // Debug::Message and stack traces
  // The acting effect looked for that many cards, or for all (0), and found too few, or none.
  virtual void Missed(const Query&, int /*wanted*/) {}
  // Each miss, even where the engine could have shared what an earlier search found, and the
  // misses of a search for targets, which are told to no other observer.
  virtual bool WantsMisses() const { return false; }
  virtual void Activated(Effect) {}  // its link is complete
  virtual void Resolved(Effect) {}   // its link resolved and was not negated
  // A script read that of the card's past; told only while the duel's `past_watched` is set.
  virtual void ReadPast(Card, Past) {}
  // A script found the card in the current battle's records (the attacker, the attack target, a
  // player's monster in the battle, a monster's opponent in it), or read its controller; told
  // only while the duel's `past_watched` is set.
  virtual void NamedByBattle(Card) {}
  virtual void ReadControler(Card) {}
};

}  // namespace engine
