// When a monster you control is destroyed by a card effect: target it; Special Summon it.
#include "card_script.h"

namespace c30585393 {

constexpr Passcode id = 30585393;

// What the destruction wrote of the monster is kept as it leaves the field: one that has moved on
// since tells of that later move, and is no longer the monster that was destroyed.
static bool destroyed_mine(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsReason(REASON_EFFECT);
}

// The destroyed monster, while it still lies where the destruction left it and can come back.
static bool revivable(const Call& call, Card tc) {
  return step::KeptEventCards(call, Group(tc)).IsContains(tc) &&
         tc.IsLocation(LOCATION_GRAVE | LOCATION_REMOVED) &&
         tc.IsCanBeSpecialSummoned(call.e, call.tp);
}

static bool target(const Call& call) {
  Card tc = call.eg.GetFirst();
  if (call.chkc) return call.chkc == tc && revivable(call, tc);
  if (call.IsProbe()) {
    return call.eg.size() == 1 && step::HasRoom(call.tp) && revivable(call, tc) &&
           tc.IsCanBeEffectTarget(call.e);
  }
  Duel::SetTargetCard(tc);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tc));
  return true;
}

static void activate(const Call& call) { step::SummonTarget(call); }

static void initial_effect(Card c) {
  Effect revive = Activation(c, EVENT_DESTROYED)
                      .SetCategory(CATEGORY_SPECIAL_SUMMON)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(revive, destroyed_mine);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30585393
