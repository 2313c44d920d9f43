// A link's target cards, player and parameter.

#include "chain_links.h"
#include "game.h"
#include "locks.h"
#include "log.h"
#include "piles.h"

namespace engine {
namespace {

// Whether the acting effect may target the card.
Filter MayBeTargeted() {
  // The actor is copied when the filter is made and acts again during each test, so the answer
  // does not depend on who is acting when the query is run.
  return [actor = game().actor](Card card) {
    Acting acting(actor.effect, actor.player);
    return card.IsCanBeEffectTarget(actor.effect);
  };
}

Query Targetable(const Query& query) { return query.Where(MayBeTargeted()); }

void AddTargets(ChainLink& link, const Group& cards) {
  // A copy is walked, so that adding to the link's group cannot disturb the walk if both are the
  // same group.
  for (Card card : cards.Clone()) {
    link.info.target_cards.AddCard(card);
    Relate(card, link);
  }
}

}  // namespace

void LeaveWithoutTargets() {
  ChainLink* link = LinkToWrite();
  if (!link || link->complete) return;
  for (Card old : link->info.target_cards) {
    // The link's own card was related when the link was opened, not just by being targeted, and
    // RunOperation may still need that relation, so it is kept.
    if (old != link->card) EndRelation(old, link->info.chain_id);
  }
  link->info.target_cards.Clear();
  link->declarations.clear();
}

void RaiseTargeting(const ChainLink& link, int number) {
  Effect effect = link.effect();
  Player player = link.player();
  if (link.info.target_cards.empty() || !(effect->flags & EFFECT_FLAG_CARD_TARGET)) return;
  // The event carries a copy, so a later ClearTargetCard or ChangeTargetCard does not alter the
  // targets it reports.
  Group targets = link.info.target_cards.Clone();
  Log("link ", number, " targets ", targets);
  RaiseOnAll({EVENT_BECOME_TARGET, targets, player, number, effect, REASON_NONE, player});
}

}  // namespace engine

using namespace engine;

bool Card::IsCanBeEffectTarget() const { return IsCanBeEffectTarget(game().actor.effect); }

bool Card::IsCanBeEffectTarget(Effect effect) const {
  if ((*this)->being_summoned || ((*this)->status & STATUS_BATTLE_DESTROYED)) return false;
  // Without an effect only the state of the card counts, as there is nothing to weigh a protection
  // against.
  if (!effect) return true;
  Player player = ActingPlayerOr(effect.GetHandlerPlayer());
  return !AnyHolds(*this, EFFECT_CANNOT_BE_EFFECT_TARGET, effect, player);
}

// Asked by most probes, and mostly answered no: the cards are tested in place, and the narrower
// query is made only for an observer that hears of every miss.
bool Duel::IsExistingTarget(const Query& query, int count) {
  if (FindsAtLeast(query, count, MayBeTargeted())) return true;
  if (game().observer.WantsMisses()) game().observer.Missed(Targetable(query), count);
  return false;
}

Group Duel::GetTargetGroup(const Query& query) { return GetMatchingGroup(Targetable(query)); }

int Duel::GetTargetCount(const Query& query) { return GetMatchingGroupCount(Targetable(query)); }

Group Duel::SelectTarget(Player chooser, const Query& query, int min, std::optional<int> max) {
  Group chosen = SelectMatchingCard(chooser, Targetable(query), min, max);
  // In a probe there is no link to write to, so the choice is returned to the script but not kept.
  SetTargetCard(chosen);
  return chosen;
}

// Adds to the targets already there, so two selections in one target function leave both groups on
// the link.
void Duel::SetTargetCard(const Group& cards) {
  if (ChainLink* link = LinkToWrite()) AddTargets(*link, cards);
}

void Duel::SetTargetPlayer(Player player) {
  if (ChainLink* link = LinkToWrite()) link->info.target_player = player;
}

void Duel::SetTargetParam(Number param) {
  if (ChainLink* link = LinkToWrite()) link->info.target_param = param.As<int>();
}

void Duel::ClearTargetCard() {
  if (ChainLink* link = LinkToWrite()) link->info.target_cards.Clear();
}

Card Duel::GetFirstTarget() {
  const ChainLink* link = FindLink(0);
  return link ? link->info.target_cards.GetFirst() : Card();
}

Group Duel::GetTargetCards(Effect effect) {
  const ChainLink* link = FindLink(0);
  if (!link) return {};
  // A relation ends when its card moves, so targets that have moved since are passed over.
  return link->info.target_cards.Filter([&](Card card) { return card.IsRelateToEffect(effect); });
}

// A link whose effect does not target cards has no valid target, whatever cards it set: its target
// is not asked.
bool Duel::CheckChainTarget(int link, Card card) {
  int number = LinkNumber(link);
  const ChainLink* found = FindLink(number);
  if (!found || !(found->effect()->flags & EFFECT_FLAG_CARD_TARGET) || !found->effect()->target) {
    return false;
  }
  Call call = CallFor(found->effect(), found->player(), found->event);
  call.chk = 0;
  call.chkc = card;
  // While this holds, link 0 means the tested link: with three links and link 1 in question,
  // GetFirstTarget in the target function reads link 1, not link 3. The old value returns at the
  // end of the scope.
  const ScopedValue in_question(game().chain.link_in_question, number);
  Acting acting(call.e, call.tp);
  return card.IsCanBeEffectTarget(call.e) && Passes(call.e->target, call);
}

void Duel::ChangeTargetCard(int link, const Group& cards) {
  RequireMayAct("ChangeTargetCard");
  ChainLink* found = FindLink(link);
  if (!found) return;
  // Old relations end before the new targets are added, so a card in both groups is related anew
  // by AddTargets.
  for (Card old : found->info.target_cards) {
    if (old != found->card) EndRelation(old, found->info.chain_id);
  }
  found->info.target_cards.Clear();
  AddTargets(*found, cards);
  RaiseTargeting(*found, LinkNumber(link));
  FlushEvents();
}

void Duel::ChangeTargetPlayer(int link, Player player) {
  if (ChainLink* found = LinkToWrite(link)) found->info.target_player = player;
}

void Duel::ChangeTargetParam(int link, Number param) {
  if (ChainLink* found = LinkToWrite(link)) found->info.target_param = param.As<int>();
}
