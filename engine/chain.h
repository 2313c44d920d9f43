// Activations, chains and priority.
#pragma once

#include "chooser.h"
#include "events.h"

namespace engine {

struct ChainState {};

// The Command::Activate options of the turn player while nothing else is going on.
void ListActivations(Player player, std::vector<Option>& into);
// Activates one of them, and plays on until no chain is left and both players have passed.
void ActivateFromOpenState(Player player, Effect effect);

// A point at which effects can be activated: the waiting triggers go on a chain, the players may
// respond, and the chain resolves; and so on until both players pass. The events raised since the
// last window can be answered in it, and are then forgotten. True when a chain was made.
bool OpenWindow(Timing timing = TIMING_NONE);
// The same where a summon can be negated: only what answers the event is offered.
void OpenNegationWindow(const Event& event);
// The window of a phase: its EVENT_PHASE effects, each at most once, and free activations.
void OpenPhaseWindow(Phase phase);
// The turn player wants to go on, so the opponent may act first. True when a chain was made.
bool OfferPriority(Timing timing);
// Runs `action` when the current chain has ended, before the next window; at once without a chain.
void AfterChain(std::function<void()> action);

}  // namespace engine
