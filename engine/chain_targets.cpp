// A link's targets and declarations, and the relation of cards to effects.
#include <algorithm>
#include <utility>

#include "chain_links.h"
#include "game.h"
#include "locks.h"
#include "log.h"

namespace engine {
namespace {

using Relation = CardState::EffectRelation;

// Only the newest unchained link is looked at, and it counts only while its effect is the one
// acting. Once another effect has become the actor, the link is still on the stack but is no
// longer the one meant.
ChainLink* RunningUnchainedLink() {
  std::deque<ChainLink>& unchained = game().chain.unchained;
  bool running = !unchained.empty() && unchained.back().effect() == game().actor.effect;
  return running ? &unchained.back() : nullptr;
}

// The link that a script may write to. A probe has none yet, and the last link of the chain is no
// business of a continuous effect.
ChainLink* LinkToWrite(int number = 0) {
  // An explicit number skips the tests below, so a probe or a continuous effect that names a link
  // does write to it.
  if (number != 0) return FindLink(number);
  if (game().consulting > 0) return nullptr;
  Effect acting = game().actor.effect;
  if (acting && (acting->type & EFFECT_TYPE_CONTINUOUS)) return RunningUnchainedLink();
  return FindLink(0);
}

Query Targetable(const Query& query) {
  // The actor is captured when the query is built and put back around each test, because
  // IsCanBeEffectTarget looks at the acting player as well as the effect, and the query may run
  // after the actor has changed.
  return query.Where([actor = game().actor](Card card) {
    Acting acting(actor.effect, actor.player);
    return card.IsCanBeEffectTarget(actor.effect);
  });
}

void AddTargets(ChainLink& link, const Group& cards) {
  // Walks a clone, so that adding to the link's targets cannot disturb the loop if it was handed
  // that same group.
  for (Card card : cards.Clone()) {
    link.info.target_cards.AddCard(card);
    // Without this relation GetTargetCards would filter the target out again.
    Relate(card, link);
  }
}

// Does nothing when LinkToWrite finds no link, as in a probe that names none. Otherwise the new
// entry replaces the one with the same category and certainty, leaving at most one of each pair on
// a link.
void Declare(Category category, bool certain, const OperationInfo& info, int number) {
  ChainLink* link = LinkToWrite(number);
  if (!link) return;
  std::erase_if(link->declarations, [&](const ChainLink::Declaration& earlier) {
    return earlier.category == category && earlier.certain == certain;
  });
  link->declarations.push_back(
      {category, certain, {info.cards.Clone(), info.count, info.player, info.param}});
}

std::optional<OperationInfo> Declared(Category category, bool certain, int number) {
  const ChainLink* link = FindLink(number);
  if (!link) return std::nullopt;
  for (const auto& [its_category, its_certainty, info] : link->declarations) {
    if (its_category != category || its_certainty != certain) continue;
    return OperationInfo{info.cards.Clone(), info.count, info.player, info.param};
  }
  return std::nullopt;
}

}  // namespace

// Zero means the link that concerns the running code: its own unchained link first, then the link
// in question, then the last of the chain. Other numbers count from 1. With three links, 0
// normally gives links[2], while 4 or -1 gives null; with an empty chain 0 stays 0 and gives null
// too.
ChainLink* FindLink(int number) {
  ChainState& chain = game().chain;
  int count = static_cast<int>(chain.links.size());
  if (number == 0) {
    if (ChainLink* own = RunningUnchainedLink()) return own;
    number = chain.link_in_question ? chain.link_in_question : count;
  }
  return number >= 1 && number <= count ? &chain.links[number - 1] : nullptr;
}

bool IsRelated(Card card, int chain_id) {
  return std::any_of(card->effect_relations.begin(), card->effect_relations.end(),
                     [&](const Relation& relation) { return relation.chain_id == chain_id; });
}

void Relate(Card card, ChainLink& link) {
  // The card is listed even if it was already related, so it can appear twice. That does no harm,
  // since ending a relation a second time finds nothing to erase.
  link.related.push_back(card);
  if (IsRelated(card, link.info.chain_id)) return;
  card->effect_relations.push_back({link.effect(), link.info.chain_id});
}

// Matches the chain id and not the effect, so a relation that the same effect has through another
// link survives.
void EndRelation(Card card, int chain_id) {
  std::erase_if(card->effect_relations,
                [&](const Relation& relation) { return relation.chain_id == chain_id; });
}

void EndRelations(const ChainLink& link) {
  for (Card card : link.related) EndRelation(card, link.info.chain_id);
}

// Raises nothing for a link without targets or for an effect that lacks the card-target flag, even
// if cards were set on it. The event carries a clone, so later changes to the link's targets do
// not alter what it reports. The caller has to flush.
void RaiseTargeting(const ChainLink& link, int number) {
  Effect effect = link.effect();
  Player player = link.player();
  if (link.info.target_cards.empty() || !(effect->flags & EFFECT_FLAG_CARD_TARGET)) return;
  Group targets = link.info.target_cards.Clone();
  Log("link ", number, " targets ", targets);
  RaiseOnAll({EVENT_BECOME_TARGET, targets, player, number, effect, REASON_NONE, player});
}

// Gives an effect that runs outside the chain a link of its own, with its own chain id, so that
// targets and relations work as they do for a chained one. FindLink and LinkToWrite find it while
// that effect is acting.
UnchainedLink::UnchainedLink(Effect effect, Player player) {
  ChainLink& link = game().chain.unchained.emplace_back();
  link.info.chain_id = NewChainId();
  link.info.triggering_effect = effect;
  link.info.triggering_player = player;
  link.card = effect.GetHandler();
  if (link.card) Relate(link.card, link);
}

// Removes whatever link is newest, so these objects must be destroyed in the reverse order of
// their creation, as nested scopes do. The relations end first because the list of related cards
// goes with the link.
UnchainedLink::~UnchainedLink() {
  std::deque<ChainLink>& unchained = game().chain.unchained;
  EndRelations(unchained.back());
  unchained.pop_back();
}

}  // namespace engine

using namespace engine;

// ---- Relations

bool Card::IsRelateToEffect(Effect effect) const {
  // Compares effects and not chain ids, so a relation made through any link of this effect counts.
  const std::vector<Relation>& relations = (*this)->effect_relations;
  return std::any_of(relations.begin(), relations.end(),
                     [&](const Relation& relation) { return relation.effect == effect; });
}

void Card::CreateEffectRelation(Effect effect) const {
  if (!effect) ThrowScriptError("a card was related to an empty Effect");
  std::deque<ChainLink>& links = game().chain.links;
  // Searches from the newest link back, so an effect that is on the chain twice gets the card
  // related to its later link. An effect with no link is recorded under id 0, and only once.
  for (auto link = links.rbegin(); link != links.rend(); ++link) {
    if (link->effect() == effect) return Relate(*this, *link);
  }
  if (!IsRelateToEffect(effect)) (*this)->effect_relations.push_back({effect, 0});
}

void Card::ReleaseEffectRelation(Effect effect) const {
  std::erase_if((*this)->effect_relations,
                [&](const Relation& relation) { return relation.effect == effect; });
}

void Card::ClearEffectRelation() const { (*this)->effect_relations.clear(); }

// ---- Targets

bool Card::IsCanBeEffectTarget() const { return IsCanBeEffectTarget(game().actor.effect); }

// A card that is being summoned or was destroyed by battle is refused even when no effect is
// given; an empty effect skips only the check for protection.
bool Card::IsCanBeEffectTarget(Effect effect) const {
  if ((*this)->being_summoned || ((*this)->status & STATUS_BATTLE_DESTROYED)) return false;
  if (!effect) return true;
  Player player = ActingPlayerOr(effect.GetHandlerPlayer());
  return !AnyHolds(*this, EFFECT_CANNOT_BE_EFFECT_TARGET, effect, player);
}

bool Duel::IsExistingTarget(const Query& query, int count) {
  return IsExistingMatchingCard(Targetable(query), count);
}

Group Duel::GetTargetGroup(const Query& query) { return GetMatchingGroup(Targetable(query)); }

int Duel::GetTargetCount(const Query& query) { return GetMatchingGroupCount(Targetable(query)); }

Group Duel::SelectTarget(Player chooser, const Query& query, int min, int max) {
  Group chosen = SelectMatchingCard(chooser, Targetable(query), min, max);
  // With no link to write to, the chosen cards are still returned but are not recorded as targets.
  SetTargetCard(chosen);
  return chosen;
}

// Adds to the targets already set, so two calls leave the cards of both.
void Duel::SetTargetCard(const Group& cards) {
  if (ChainLink* link = LinkToWrite()) AddTargets(*link, cards);
}

void Duel::SetTargetPlayer(Player player) {
  if (ChainLink* link = LinkToWrite()) link->info.target_player = player;
}

void Duel::SetTargetParam(Number param) {
  if (ChainLink* link = LinkToWrite()) link->info.target_param = param.As<int>();
}

// Only the list is emptied. The cards stay related to the effect, unlike those that
// ChangeTargetCard replaces.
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
  // Targets that have lost their relation to the effect since they were chosen are left out.
  return link->info.target_cards.Filter([&](Card card) { return card.IsRelateToEffect(effect); });
}

// Asks the link's own target function about this one card, by way of chkc. False if there is no
// such link or its effect has no target function.
bool Duel::CheckChainTarget(int link, Card card) {
  int number = LinkNumber(link);
  const ChainLink* found = FindLink(number);
  if (!found || !found->effect()->target) return false;
  Call call = CallFor(found->effect(), found->player(), found->event);
  call.chk = 0;
  call.chkc = card;
  // While the function runs, a link number of 0 inside it means this link and not the last of the
  // chain.
  const ScopedValue in_question(game().chain.link_in_question, number);
  Acting acting(call.e, call.tp);
  return card.IsCanBeEffectTarget(call.e) && Passes(call.e->target, call);
}

void Duel::ChangeTargetCard(int link, const Group& cards) {
  RequireMayAct("ChangeTargetCard");
  ChainLink* found = FindLink(link);
  if (!found) return;
  for (Card old : found->info.target_cards) {
    // The link's own card may be among its targets, and it keeps its relation, which it needs as
    // the source of the effect.
    if (old != found->card) EndRelation(old, found->info.chain_id);
  }
  found->info.target_cards.Clear();
  // The old relations must end before the new ones begin. When targets A and B change to B and C,
  // B loses its relation and then gets it back; the other way round it would end up without one.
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

// ---- Declarations

void Duel::SetOperationInfo(Category category, const OperationInfo& info, int link) {
  Declare(category, true, info, link);
}

void Duel::SetPossibleOperationInfo(Category category, const OperationInfo& info, int link) {
  Declare(category, false, info, link);
}

std::optional<OperationInfo> Duel::GetOperationInfo(int link, Category category) {
  return Declared(category, true, link);
}

std::optional<OperationInfo> Duel::GetPossibleOperationInfo(int link, Category category) {
  return Declared(category, false, link);
}

void Duel::ClearOperationInfo(int link) {
  if (ChainLink* found = LinkToWrite(link)) found->declarations.clear();
}
