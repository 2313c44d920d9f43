// Shared by the Spells and Traps that stay on the field bound to one card, their card target.
#pragma once

#include "card_script.h"

namespace bound_cards {

inline Card Bound(Effect e) { return e.GetHandler().GetFirstCardTarget(); }
inline bool IsBound(Effect e) { return static_cast<bool>(Bound(e)); }

// A lasting effect on the bound monster alone.
inline Effect BoundEffect(Card c, Code code) {
  return FieldEffect(c, LOCATION_SZONE, code)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(aux::PersistentTargetFilter);
}

// When the bound card takes this one with it.
struct Leaving {
  bool unless_doomed = false;  // not when this card's own destruction is already decided
  bool by_destruction = false;
  bool while_related = false;
};

inline void DestroyWhenBoundCardLeaves(Card owner, Leaving leaving = {}) {
  auto condition = [leaving](const Call& call) {
    Card c = call.Handler();
    if (leaving.unless_doomed && c.IsStatus(STATUS_DESTROY_CONFIRMED)) return false;
    Card bound = c.GetFirstCardTarget();
    return bound && call.eg.IsContains(bound) &&
           (!leaving.by_destruction || bound.IsReason(REASON_DESTROY)) &&
           (!leaving.while_related || c.IsRelateToCard(bound));
  };
  Watcher(owner, LOCATION_SZONE, EVENT_LEAVE_FIELD)
      .SetCondition(condition)
      .SetOperation([](const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); })
      .Register();
}

// This card takes its monster with it when it leaves the field, and follows it as `leaving` says.
inline void ShareFate(Card owner, Leaving leaving) {
  Watcher(owner, EVENT_LEAVE_FIELD)
      .SetOperation([](const Call& call) {
        Card monster = Bound(call.e);
        if (monster && monster.IsLocation(LOCATION_MZONE)) Duel::Destroy(monster, REASON_EFFECT);
      })
      .Register();
  DestroyWhenBoundCardLeaves(owner, leaving);
}

// Places and binds the target, if it and this card are still related. The caller completes the
// summon.
inline Card PlaceAndBind(const Call& call, Position position = POS_FACEUP) {
  Card monster = step::RelatedTarget(call);
  if (!monster || !step::RelatedSelf(call)) return {};
  if (!Duel::SpecialSummonStep(monster, call.tp, {.position = position})) return {};
  call.Handler().SetCardTarget(monster);
  return monster;
}

// An effect of this card that its monster is to bear. It lapses while this card is negated.
inline Effect Imposed(Card c, Code code, Location range) {
  return SingleEffect(c, code).WhileIn(range).AddProperty(EFFECT_FLAG_OWNER_RELATE);
}

}  // namespace bound_cards
