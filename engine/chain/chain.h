// Activations, chains and priority.
#pragma once

#include <deque>
#include <optional>

#include "callbacks.h"
#include "chooser.h"
#include "events.h"

namespace engine {

struct ChainLink {
  LinkInfo info;
  Card card = {};  // whose effect it is
  Event event = {};
  int speed = 1;
  bool complete = false;  // its cost and target have run

  struct Declaration {
    Category category;
    bool certain;
    OperationInfo info;
  };
  std::vector<Declaration> declarations = {};
  std::optional<Callback> changed_operation = {};
  Cards related = {};

  bool activation_negated = false;
  bool effect_negated = false;
  bool needs_its_card = false;  // does not resolve once the card is gone
  // Its card's effects were negated while it was on the chain, which holds even if the card leaves.
  struct Silence {
    ResetFlags lifted_by;
    int field_id;
  };
  std::optional<Silence> silence = {};

  Effect effect() const { return info.triggering_effect; }
  Player player() const { return info.triggering_player; }
};

struct ChainLimit {
  Actor setter;
  Callback allowed;
};

// A Spell or Trap that may have to leave the field when the chain ends.
struct ActivatedCard {
  Card card;
  int real_field_id;  // the card as it was activated: once it has moved, it is a new card
  bool kept = false;  // by Card::CancelToGrave
};

struct ChainState {
  std::deque<ChainLink> links;      // a link is dropped once it has resolved
  std::deque<ChainLink> unchained;  // of the continuous effects that are running
  bool resolving = false;
  int last_id = 0;
  int link_in_question = 0;  // stands for the current link while its target is being tested
  Effects examined;          // whose activation is being looked into

  std::vector<ChainLimit> link_limits;
  std::vector<ChainLimit> chain_limits;
  Cards chaining;
  std::vector<ActivatedCard> activated_cards;
  std::vector<std::function<void()>> after_chain;
};

bool IsChainOpen();

// The Command::Activate options of a player while nothing else is going on.
void ListActivations(Player player, std::vector<Option>& into);
// Activates one of them, and plays on until no chain is left and both players have passed.
void ActivateFromOpenState(Player player, Effect effect);

// A point at which effects can be activated: the waiting triggers go on a chain, the players may
// respond, and the chain resolves; and so on until both players pass. The events raised since the
// last window can be answered in it, and are then forgotten. True when a chain was made.
// No window opens inside a chain: there the events wait for the one that follows it.
bool OpenWindow();
// What follows a step of play: its events run, the rules adjust the field, and a window opens.
void AnswerEvents();
// Where the turn moves on with no window of its own, as at most starts and ends of phases and after
// an attack: the triggers that wait for what happened there still get a window at once, and where
// none waits, what was set for the chain while none was open, its limits too, has answered what set
// it, and ends.
void MoveOn();

// A window in which a summon can be negated: only what answers the event is offered.
void OpenNegationWindow(const Event& event);
// The window of a phase: its EVENT_PHASE effects, each at most once, and free activations.
void OpenPhaseWindow(Phase phase);
// The turn player wants to go on, so the opponent may act first. True when a chain was made.
bool OfferPriority();
// Runs `action` when the current chain has ended, before the next window; at once without a chain.
void AfterChain(std::function<void()> action);

}  // namespace engine
