// Discard 1 Paleozoic card, then draw 2 cards. If a Trap Card is activated: you can Special Summon
// this card from your Graveyard as a Normal Monster (Aqua, WATER, Level 2, ATK 1200, DEF 0),
// unaffected by monster effects; banish it when it leaves the field.
#include "families/paleozoic.h"

namespace c24903843 {

constexpr Passcode id = 24903843;

static bool discardable(Card c) {
  return c.IsSetCard(SET_PALEOZOIC) && c.IsDiscardable(REASON_EFFECT);
}

static Query discarded(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where(discardable);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 2) && Duel::IsExistingMatchingCard(discarded(call));
  }
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
  return true;
}

static void activate(const Call& call) {
  if (Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_EFFECT | REASON_DISCARD,
                        call.Handler()) == 0) {
    return;
  }
  Duel::BreakEffect();
  Duel::Draw(call.tp, 2, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_DRAW).SetTarget(target).SetOperation(activate).Register();
  paleozoic::AddSelfSummon(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PALEOZOIC}};
}

}  // namespace c24903843
