// The relation of a card to an effect, which lasts while the card stays where it is.
#include <algorithm>

#include "chain_links.h"
#include "game.h"

namespace engine {
namespace {

using Relation = CardState::EffectRelation;

}  // namespace

bool IsRelated(Card card, int chain_id) {
  return std::any_of(card->effect_relations.begin(), card->effect_relations.end(),
                     [&](const Relation& relation) { return relation.chain_id == chain_id; });
}

void Relate(Card card, ChainLink& link) {
  // An empty card is refused here, before the link keeps it to end its relation.
  const bool related = IsRelated(card, link.info.chain_id);
  link.related.push_back(card);
  if (related) return;
  NoteWriteTo(card);
  card->effect_relations.push_back({link.effect(), link.info.chain_id});
}

void EndRelation(Card card, int chain_id) {
  NoteWriteTo(card);
  std::erase_if(card->effect_relations,
                [&](const Relation& relation) { return relation.chain_id == chain_id; });
}

void EndRelations(const ChainLink& link) {
  for (Card card : link.related) EndRelation(card, link.info.chain_id);
}

}  // namespace engine

using namespace engine;

bool Card::IsRelateToEffect(Effect effect) const {
  const std::vector<Relation>& relations = (*this)->effect_relations;
  // Asked for the effect of the link at hand, the relation is that link's own, or one made outside
  // any link: another link of the same effect, or a trigger of it that waits for a later event of a
  // card that moved on and came back, relates the card to itself alone. An activation that is only
  // being looked into has no link yet, and keeps the relation that it is looked into with.
  const ChainLink* link = FindLink(0);
  if (link && link->effect() == effect && !Contains(game().chain.examined, effect)) {
    const int chain_id = link->info.chain_id;
    return std::any_of(relations.begin(), relations.end(), [&](const Relation& relation) {
      return relation.effect == effect && (relation.chain_id == chain_id || relation.chain_id == 0);
    });
  }
  return std::any_of(relations.begin(), relations.end(),
                     [&](const Relation& relation) { return relation.effect == effect; });
}

void Card::CreateEffectRelation(Effect effect) const {
  game().NoteChange();
  if (!effect) ThrowScriptError("a card was related to an empty Effect");
  std::deque<ChainLink>& links = game().chain.links;
  for (auto link = links.rbegin(); link != links.rend(); ++link) {
    if (link->effect() == effect) return Relate(*this, *link);
  }
  if (IsRelateToEffect(effect)) return;
  NoteWriteTo(*this);
  (*this)->effect_relations.push_back({effect, 0});
}

void Card::ReleaseEffectRelation(Effect effect) const {
  game().NoteChange();
  NoteWriteTo(*this);
  std::erase_if((*this)->effect_relations,
                [&](const Relation& relation) { return relation.effect == effect; });
}

void Card::ClearEffectRelation() const {
  game().NoteChange();
  NoteWriteTo(*this);
  (*this)->effect_relations.clear();
}
