/*
 * Turns cards on the field between battle positions and faces. Duel::ChangePosition plans a step
 * for each card that would really change, carries the steps out, returns Trap Monsters that ended
 * face-down, and raises the events last. Because the plan comes first, each card is judged by the
 * state before any of them turned. EnforcePositions sends its monsters down the same path, with
 * the effect as the actor.
 */
#include "positions.h"

#include <algorithm>

#include "equips.h"
#include "game.h"
#include "locks.h"
#include "log.h"
#include "piles.h"
#include "resets.h"
#include "trap_monsters.h"

namespace engine {
namespace {

bool MayTurnFaceDown(Card card) {
  if (card.IsType(TYPE_TOKEN | TYPE_LINK)) return false;
  if (card->place.location == LOCATION_SZONE && (card->printed.type & TYPE_MONSTER)) return false;
  return !IsLocked(EFFECT_CANNOT_TURN_SET, card, ActingPlayerOr(card->place.controler));
}

// Of several positions, a monster takes the one that differs least from its own.
Position NearestPosition(Position now, Position wanted) {
  Position same_face = FaceOf(now);
  Position same_stance = now & POS_ATTACK ? POS_ATTACK : POS_DEFENSE;
  // At most one bit can survive each test: from face-up Attack, a choice of face-down Attack or
  // face-up Defense gives face-up Defense, since the face is tried before the stance. If all three
  // fail, only the opposite corner is left.
  for (Position near : {now, same_face, same_stance}) {
    if (wanted & near) return wanted & near;
  }
  return wanted;
}

// The position that the card would take; POS_NONE when it stays as it is.
Position NewPosition(Card card, Position wanted) {
  // Drops flags that travel with the position, such as NO_FLIP_EFFECT; PlanTurnings reads that one
  // from its own unmasked value.
  wanted &= POS_FACEUP | POS_FACEDOWN;
  if (!wanted || !card.IsOnField()) return POS_NONE;
  Position now = card->place.position;
  bool monster = card->place.location == LOCATION_MZONE;
  if (!monster) {
    // Only the face counts here, and face-up wins when both faces are offered.
    if (static_cast<bool>(wanted & POS_FACEUP) == card.IsFaceup()) return POS_NONE;
    wanted = FaceOf(wanted);
  } else {
    // Otherwise NearestPosition would keep the stance and put a face-up Attack monster into
    // face-down Attack Position.
    if (wanted == POS_FACEDOWN && card.IsFaceup()) wanted = POS_FACEDOWN_DEFENSE;
    wanted = NearestPosition(now, wanted);
  }
  if (card.IsFaceup() && (wanted & POS_FACEDOWN)) {
    // Under the GOAT rules a Token that is to be turned face-down takes face-up Defense Position.
    if (monster && card.IsType(TYPE_TOKEN) && Duel::IsDuelType(DUEL_MODE_GOAT)) {
      wanted = POS_FACEUP_DEFENSE;
    } else if (!MayTurnFaceDown(card)) {
      return POS_NONE;
    }
    if (monster && (wanted & POS_FACEDOWN) &&
        MustStayFaceup(card, ActingPlayerOr(card->place.controler)))
      wanted = POS_FACEUP_DEFENSE;
  }
  // A replacement above may lead back to where the card began, as when a face-up Defense monster
  // must stay face-up, and that is no change.
  if (wanted == now || ResistsActor(card)) return POS_NONE;
  if (monster && card.IsType(TYPE_LINK)) return POS_NONE;
  if (monster && game().actor.effect && !card.IsCanChangePosition()) return POS_NONE;
  return wanted;
}

Position WantedOf(Card card, const Duel::PositionChange& change) {
  if (card.IsFaceup()) return card.IsAttackPos() ? change.faceup_attack : change.faceup_defense;
  return card.IsAttackPos() ? change.facedown_attack : change.facedown_defense;
}

struct Turning {
  Card card;
  Position position;
  bool flips;   // with an EVENT_FLIP
  bool leaves;  // a Trap Monster cannot stay face-down in a Monster Zone
};

std::vector<Turning> PlanTurnings(const Group& cards, const Duel::PositionChange& change) {
  std::vector<Turning> steps;
  for (Card card : cards.Clone()) {
    Position wanted = WantedOf(card, change);
    Position position = NewPosition(card, wanted);
    if (!position) continue;
    bool monster = card->place.location == LOCATION_MZONE;
    bool silent = change.no_flip_effect || (wanted & NO_FLIP_EFFECT);
    steps.push_back({card, position,
                     monster && !silent && card.IsFacedown() && (position & POS_FACEUP),
                     monster && (position & POS_FACEDOWN) && card.IsType(TYPE_TRAPMONSTER)});
  }
  return steps;
}

void Turn(Card card, Position position) {
  Position old = card->place.position;
  if (card.IsFaceup() && (position & POS_FACEDOWN)) TurnFaceDown(card);
  if (card.IsFacedown() && (position & POS_FACEUP)) {
    TurnFaceUp(card, position);
    card.SetStatus(STATUS_EFFECT_ENABLED, true);
  }
  NoteWriteTo(card);
  // When only the stance changes, neither helper has run and these writes do the work. After
  // TurnFaceDown they also replace its default face-down Defense with the planned position.
  card->previous.position = old;
  card->place.position = position;
  bool flipped = (old & POS_FACEDOWN) && (position & POS_FACEUP);
  Log(card, flipped ? " is flipped into " : " changes to ", position);
}

}  // namespace

bool MustStayFaceup(Card card, Player player) {
  return !game().index[EFFECT_LIGHT_OF_INTERVENTION].empty() &&
         (FirstEffectOn(player, EFFECT_LIGHT_OF_INTERVENTION) ||
          FirstEffectOn(card, EFFECT_LIGHT_OF_INTERVENTION));
}

void TurnFaceUp(Card card, Position position) {
  NoteWriteTo(card);
  card->previous.position = std::exchange(card->place.position, position);
  // A new field id makes the card's continuous effects count as begun now: StartOf takes the later
  // of the effect's id and this one.
  card->field_id = game().NextFieldId();
}

void TurnFaceDown(Card card) {
  bool monster = card->place.location == LOCATION_MZONE;
  NoteWriteTo(card);
  card->previous.position = card->place.position;
  card->place.position = monster ? POS_FACEDOWN_DEFENSE : POS_FACEDOWN;
  card.SetStatus(STATUS_EFFECT_ENABLED, false);
  if (monster) {
    ForgetBattles(card);
    // Loops over a copy, so that Unequip may change the card's own list meanwhile.
    for (Card equip : Cards(card->equips)) Unequip(equip);
  } else {
    card.SetStatus(STATUS_SET_TURN, true);
    Unequip(card);
    NoteWriteTo(card);
    card->lost_target_as = 0;
    card->equip_ended_here = false;  // a Set card has no monster to have lost
  }
  RenewTurnCountsOf(card);
  ResetByEvent(card, RESET_TURN_SET);
  // Counted again, because a likeness to another card found during the calls above must not
  // outlive the loss of the counters.
  NoteWriteTo(card);
  card->counters.clear();
  // It lets go of its own card targets, but remains that of others until it leaves the field.
  for (Card target : card.GetCardTarget()) card.CancelCardTarget(target);
}

bool EnforcePositions() {
  if (game().index[EFFECT_SET_POSITION].empty()) return false;
  bool changed = false;
  for (Card card : FieldCards()) {
    if (card->place.location != LOCATION_MZONE) continue;
    Effects effects = EffectsOn(card, EFFECT_SET_POSITION);
    if (effects.empty()) continue;
    Effect latest = effects.back();
    auto position = ValueOf(latest, card).As<Position>();
    // The value may allow several positions, and a monster already in one of them is left alone.
    if (card->place.position & position) continue;
    // Makes the effect the actor for this one change, so that NewPosition tests the card's
    // resistance against it.
    Acting acting(latest, latest.GetHandlerPlayer());
    changed |= Duel::ChangePosition(card, position) > 0;
  }
  return changed;
}

}  // namespace engine

using namespace engine;

int Duel::ChangePosition(const Group& cards, Position position) {
  return ChangePosition(cards, {position, position, position, position});
}

int Duel::ChangePosition(const Group& cards, const PositionChange& change) {
  RequireMayAct("ChangePosition");
  const std::vector<Turning> steps = PlanTurnings(cards, change);
  Cards changed, flipped;
  for (const Turning& step : steps) {
    Turn(step.card, step.position);
    changed.push_back(step.card);
    if (step.flips) flipped.push_back(step.card);
  }
  for (const Turning& step : steps) {
    // Checked again here, since returning one Trap Monster may already have moved another.
    if (step.leaves && step.card.IsLocation(LOCATION_MZONE))
      ReturnTrapMonster(step.card, POS_FACEDOWN);
  }
  if (!changed.empty()) RefreshNegationAndGrants();
  // A flipped card is in both lists, so its EVENT_FLIP is raised before its EVENT_CHANGE_POS.
  RaiseAboutActor(flipped, EVENT_FLIP);
  RaiseAboutActor(changed, EVENT_CHANGE_POS);
  FlushEvents();
  return SetOperated(changed);
}

bool Card::IsCanChangePosition() const {
  return IsLocation(LOCATION_MZONE) && !IsType(TYPE_LINK) &&
         !FirstEffectOn(*this, EFFECT_CANNOT_CHANGE_POS_E);
}

bool Card::IsCanTurnSet() const {
  if (!IsOnField() || !IsFaceup() || !MayTurnFaceDown(*this)) return false;
  return !IsLocation(LOCATION_MZONE) || IsCanChangePosition();
}
