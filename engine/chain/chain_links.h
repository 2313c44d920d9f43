// The links of a chain: finding, making and resolving them.
#pragma once

#include "chain.h"

namespace engine {

// Link 0 is the current one. Null when there is no such link.
ChainLink* FindLink(int number);
// The same as a number, where 0 is always the last link of the chain.
inline int LinkNumber(int link) { return link == 0 ? Duel::GetCurrentChain() : link; }
// The link that a script may write to. A probe has none yet, and the last link of the chain is no
// business of a continuous effect.
ChainLink* LinkToWrite(int number = 0);
int NewChainId();

// Relates the card to the link's effect until the link has resolved or the card moves.
void Relate(Card card, ChainLink& link);
bool IsRelated(Card card, int chain_id);
void EndRelation(Card card, int chain_id);
void EndRelations(const ChainLink& link);
// The link whose cost and target are running keeps no target and declares nothing, as when its
// target's selection found nothing.
void LeaveWithoutTargets();
// Queues EVENT_BECOME_TARGET, if the link is one that targets.
void RaiseTargeting(const ChainLink& link, int number);

// Gives a continuous effect, for a scope, somewhere to keep targets that is no link of the chain.
class UnchainedLink {
 public:
  UnchainedLink(Effect effect, Player player);
  UnchainedLink(const UnchainedLink&) = delete;
  ~UnchainedLink();
};

// Activates the effect as a new link. A trigger effect brings the chain id that it waited under.
void AddLink(Effect effect, Player player, const Event& event, int chain_id = 0);
// Resolves the links, the last first, and ends the chain.
void ResolveChain();
// Whether the link that is about to resolve does so without effect.
bool IsEffectNegated(const ChainLink& link, int number);
// Finishes what a cost, target or operation left open, and applies what follows from it.
void WrapUp();

// ---- The card of a Spell or Trap activation
// Turns it face-up, or brings it from the hand into a zone.
void PlaceActivatedCard(Effect effect, Player player, const Event& event);
// Once cost and target have run: notes whether its link needs it on the field.
void NoteActivatedCard(ChainLink& link);
// Once its link has resolved: decides whether it is to leave when the chain ends.
void NoteResolvedCard(const ChainLink& link);
void ConfirmLeaving(Card card);
void SendAwaySpentCards();

}  // namespace engine
