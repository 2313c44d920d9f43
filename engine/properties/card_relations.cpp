// The bonds between two cards: relations, and the targets that a card keeps.
#include <algorithm>

#include "log.h"
#include "resets.h"

using namespace engine;

// ---- Relations

bool Card::IsRelateToCard(Card card) const {
  const auto& relations = (*this)->card_relations;
  Card self = *this;
  return std::any_of(relations.begin(), relations.end(), [self, card](const auto& relation) {
    return relation.card == card && IsStillAsRelated(self, relation.own_id) &&
           IsStillAsRelated(card, relation.card_id);
  });
}

void Card::CreateRelation(Card card, ResetFlags reset) const {
  game().NoteChange();
  if (!card) ThrowScriptError("a relation needs a card");
  ReleaseRelation(card);
  NoteWriteTo(*this);
  (*this)->card_relations.push_back({card, reset, ActingPlayerOr((*this)->place.controler),
                                     (*this)->real_field_id, card->real_field_id});
  Cards& timed = game().index.with_timed_relations;
  if ((reset & (RESET_PHASE | RESET_CHAIN)) && !Contains(timed, *this)) timed.push_back(*this);
}

void Card::ReleaseRelation(Card card) const {
  game().NoteChange();
  NoteWriteTo(*this);
  std::erase_if((*this)->card_relations,
                [card](const auto& relation) { return relation.card == card; });
}

// ---- Card targets

// A face-down card on the field takes no card target, as turning face-down ends those it held; the
// monster that it is equipped to is the one it keeps all the same.
void Card::SetCardTarget(Card target) const {
  game().NoteChange();
  if (IsHasCardTarget(target)) return;
  if (IsOnField() && IsFacedown() && (*this)->equip_target != target) {
    Log(*this, " is face-down and takes no card target");
    return;
  }
  NoteWriteTo(*this);
  NoteWriteTo(target);
  target->targeted_by.push_back(*this);
  (*this)->card_targets.push_back(target);
  Log(*this, " keeps ", target, " as its target");
}

void Card::CancelCardTarget(Card target) const {
  game().NoteChange();
  NoteWriteTo(*this);
  NoteWriteTo(target);
  std::erase(target->targeted_by, *this);
  std::erase((*this)->card_targets, target);
}

Card Card::GetFirstCardTarget() const {
  const Cards& targets = (*this)->card_targets;
  return targets.empty() ? Card() : targets.front();
}

Group Card::GetCardTarget() const { return Group((*this)->card_targets); }
int Card::GetCardTargetCount() const { return static_cast<int>((*this)->card_targets.size()); }
bool Card::IsHasCardTarget(Card target) const { return Contains((*this)->card_targets, target); }
Group Card::GetOwnerTarget() const { return Group((*this)->targeted_by); }
int Card::GetOwnerTargetCount() const { return static_cast<int>((*this)->targeted_by.size()); }
