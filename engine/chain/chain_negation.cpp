// Negating the activation or the effect of a chain link.
#include "chain_links.h"
#include "game.h"
#include "log.h"

namespace engine {
namespace {

// A guard without the player flag is put to every link, one with it only to links of players it
// reaches. Either way its value, given the link's number, has the last word, and one passing guard
// is enough.
bool IsProtected(const ChainLink& link, int number, EffectCode code) {
  for (Effect guard : EffectsInForce(code)) {
    bool for_players = guard->flags & EFFECT_FLAG_PLAYER_TARGET;
    if (for_players && !ReachesPlayer(guard, link.player())) continue;
    if (Passes(guard, guard->value, number)) return true;
  }
  return false;
}

bool HasItsCard(const ChainLink& link) {
  return SourceOf(link.effect()) && IsRelated(link.card, link.info.chain_id);
}

// A silence outlasts the card's departure. With RESET_TURN_SET it is lifted only if the card is
// still related and now lies face-down or has another field_id; without that flag it stays in
// either case.
bool IsLinkSilenced(const ChainLink& link) {
  if (!link.silence) return false;
  bool was_turned_down =
      HasItsCard(link) && (!link.card.IsFaceup() || link.card->field_id != link.silence->field_id);
  return !(was_turned_down && (link.silence->lifted_by & RESET_TURN_SET));
}

bool IsItsCardNegated(const ChainLink& link) {
  return HasItsCard(link) &&
         (link.card.IsDisabled() || FirstEffectOn(link.card, EFFECT_DISABLE_EFFECT));
}

void NoteNegator(ChainLink& link) {
  link.info.disable_reason = game().actor.effect;
  link.info.disable_player = game().actor.player;
}

// What the player took on by activating, an oath or a count of the oath kind, stays.
void TakeBackActivation(const ChainLink& link) {
  Effect effect = link.effect();
  Player player = link.player();
  CountActivation(player, effect, link.info.chain_id, true);
  if ((effect->type & EFFECT_TYPE_ACTIVATE) && HasItsCard(link)) {
    NoteWriteTo(link.card);
    link.card->status |= STATUS_ACTIVATE_DISABLED;
    ConfirmLeaving(link.card);
  }
}

}  // namespace

// Protection is asked here only about a negation that comes from the card. One recorded by
// NegateEffect has already passed that question, and holds even if protection appears later.
bool IsEffectNegated(const ChainLink& link, int number) {
  if (link.effect_negated) return true;
  return (IsLinkSilenced(link) || IsItsCardNegated(link)) && Duel::IsChainDisablable(number);
}

}  // namespace engine

using namespace engine;

bool Duel::IsChainNegatable(int link) {
  const ChainLink* found = FindLink(LinkNumber(link));
  return found && !(found->effect()->flags & EFFECT_FLAG_CANNOT_INACTIVATE) &&
         !IsProtected(*found, LinkNumber(link), EFFECT_CANNOT_INACTIVATE);
}

bool Duel::IsChainDisablable(int link) {
  constexpr EffectFlag kProof = EFFECT_FLAG_CANNOT_NEGATE | EFFECT_FLAG_CANNOT_DISABLE;
  const ChainLink* found = FindLink(LinkNumber(link));
  return found && !(found->effect()->flags & kProof) &&
         !IsProtected(*found, LinkNumber(link), EFFECT_CANNOT_DISEFFECT);
}

// False means that nothing was changed, as when the activation is already negated. Success comes
// at most once for a link, so its count is taken back only once.
bool Duel::NegateActivation(int link) {
  RequireMayAct("NegateActivation");
  ChainLink* found = FindLink(LinkNumber(link));
  if (!found || found->activation_negated || !IsChainNegatable(link)) return false;
  found->activation_negated = true;
  NoteNegator(*found);
  TakeBackActivation(*found);
  Log("the activation of link ", LinkNumber(link), " is negated");
  return true;
}

bool Duel::NegateEffect(int link) {
  RequireMayAct("NegateEffect");
  ChainLink* found = FindLink(LinkNumber(link));
  if (!found || found->activation_negated || found->effect_negated) return false;
  if (!IsChainDisablable(link)) return false;
  // The card's own resistance matters only while it is still related to the link; once it has
  // moved, just the effect's protection counts.
  if (HasItsCard(*found) && ResistsActor(found->card)) return false;
  found->effect_negated = true;
  NoteNegator(*found);
  Log("the effect of link ", LinkNumber(link), " is negated");
  return true;
}

void Duel::NegateRelatedChain(Card card, ResetFlags reset) {
  int field_id = card->field_id;
  if (ResistsActor(card)) return;
  // Marks the card's links that are already on the chain, not those it may add later.
  for (ChainLink& link : game().chain.links) {
    if (link.card == card && HasItsCard(link)) link.silence = {reset, field_id};
  }
}
