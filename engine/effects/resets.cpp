#include "resets.h"

#include "game.h"

namespace engine {
namespace {

template <class Test>
void RemoveIf(const Effects& effects, Test ends) {
  Effects ending;
  for (Effect effect : effects) {
    if (ends(effect)) ending.push_back(effect);
  }
  for (Effect effect : ending) Remove(effect);
}

template <class Test>
void EndTimedRelations(Test ends) {
  Cards& holders = game().index.with_timed_relations;
  for (Card card : holders) {
    NoteWriteTo(card);
    std::erase_if(card->card_relations, ends);
  }
  std::erase_if(holders, [](Card card) { return card->card_relations.empty(); });
}

// The Damage Step and damage calculation end with their battle, whether it reached them or not.
bool IsPlayed(Phase phase) {
  return (game().turn.played & phase) || (phase & (PHASE_DAMAGE | PHASE_DAMAGE_CAL));
}

bool CountsPhase(ResetFlags reset, Player player, Phase phase) {
  if (!(reset & RESET_PHASE) || !(reset & phase)) return false;
  if ((reset & RESET_PLAYED) && !IsPlayed(phase)) return false;
  ResetFlags turns = reset & (RESET_SELF_TURN | RESET_OPPO_TURN);
  bool own_turn = game().turn.player == player;
  return !turns || (turns & (own_turn ? RESET_SELF_TURN : RESET_OPPO_TURN));
}

// An effect that waits for a phase's own event, or that makes the Battle Phase be played twice, is
// there for a phase that is played, as if its reset said RESET_PLAYED: one that is skipped, or lies
// in a skipped turn, does not use it up. The skips themselves, and what lasts until a phase ends,
// still count every phase.
bool WaitsForPlayedPhase(Effect effect, Phase phase) {
  if (IsPlayed(phase)) return false;
  if (effect->code.value == EVENT_PHASE + phase) return true;
  return phase == PHASE_BATTLE && effect->code == EFFECT_BP_TWICE;
}

}  // namespace

void ResetByEvent(Card card, ResetFlags happened, int spare_after) {
  happened &= ~RESET_EVENT;
  auto ends = [happened, spare_after](Effect effect) {
    if (spare_after != 0 && effect->id > spare_after) return false;
    return (effect->reset & RESET_EVENT) && (effect->reset & happened);
  };
  RemoveIf(card->effects, ends);
  RemoveIf(card->flags, ends);
  NoteWriteTo(card);
  std::erase_if(card->card_relations,
                [happened](auto& relation) { return relation.reset & happened; });
}

bool IsStillAsRelated(Card card, int real_field_id) {
  return card->real_field_id == real_field_id || card->left_field_as == real_field_id;
}

void EndRelationsOfFormerPlaces(Card card) {
  NoteWriteTo(card);
  std::erase_if(card->card_relations, [card](const auto& relation) {
    return !IsStillAsRelated(card, relation.own_id) ||
           !IsStillAsRelated(relation.card, relation.card_id);
  });
}

void ResetAtPhase(Phase phase) {
  RemoveIf(game().index.timed, [phase](Effect effect) {
    if (!CountsPhase(effect->reset, effect->reset_player, phase)) return false;
    if (WaitsForPlayedPhase(effect, phase)) return false;
    if ((effect->reset & RESET_LATER_TURNS) && effect->registered_in == game().turn.count) {
      return false;
    }
    NoteWriteOf(effect);
    return --effect->reset_count <= 0;
  });
  EndTimedRelations([phase](const auto& relation) {
    return CountsPhase(relation.reset, relation.reset_player, phase);
  });
}

void ResetAtChainEnd() {
  RemoveIf(game().index.timed, [](Effect effect) { return effect->reset & RESET_CHAIN; });
  EndTimedRelations([](const auto& relation) { return relation.reset & RESET_CHAIN; });
}

}  // namespace engine

void Card::ResetEffect(Number which, ResetFlags kind) const {
  if (kind == RESET_EVENT) return engine::ResetByEvent(*this, which.As<ResetFlags>());
  if (kind != RESET_CODE && kind != RESET_COPY) {
    ThrowScriptError("ResetEffect takes RESET_CODE, RESET_COPY or RESET_EVENT");
  }
  engine::RemoveIf((*this)->effects, [which, kind](Effect effect) {
    int key = kind == RESET_CODE ? effect->code.value : effect->copy_id;
    return key != 0 && key == which.value;
  });
}
