// Target 1 WIND Xyz Monster you control that has no material: negate the effects of all Effect
// Monsters on the field. In the End Phase of this turn: attach this card to the target. When the
// target leaves the field, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c14005031 {

constexpr Passcode id = 14005031;

static bool filter(Card c) {
  return c.IsFaceup() && c.IsType(TYPE_XYZ) && c.IsAttribute(ATTRIBUTE_WIND) &&
         c.GetOverlayCount() == 0;
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call) || !step::RelatedTarget(call)) return;
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.reset_count = 0});
}

static bool matcon(Effect e) { return bound_cards::IsBound(e) && e.GetHandler().HasFlagEffect(id); }

static void matop(const Call& call) {
  if (Card xyz = bound_cards::Bound(call.e)) Duel::Overlay(xyz, call.Handler());
}

static bool negtg(Effect, Card monster) { return monster.IsType(TYPE_EFFECT); }

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(c, {.side = Side::You, .filter = filter, .operation = activate})
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E);

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(matcon)
      .SetOperation(matop)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_DISABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetCondition(bound_cards::IsBound)
      .SetTarget(negtg)
      .Register();

  bound_cards::DestroyWhenBoundCardLeaves(c);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14005031
