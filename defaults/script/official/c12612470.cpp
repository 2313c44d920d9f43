// Set cards in this card's column cannot change their battle position or be activated. You can move
// this card to an adjacent Main Monster Zone. If it moves to another Monster Zone: change the other
// monsters in its column to face-down Defense Position. Each once per turn by name.
#include "card_script.h"

namespace c12612470 {

constexpr Passcode id = 12612470;

static bool is_set_in_column(Effect e, Card c) {
  return c.IsFacedown() && e.GetHandler().GetColumnGroup().IsContains(c);
}

static bool aclimit(Effect e, Effect activated) {
  return activated.IsHasType(EFFECT_TYPE_ACTIVATE) && is_set_in_column(e, activated.GetHandler());
}

static bool poscon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_MZONE) && c.IsPreviousLocation(LOCATION_MZONE);
}

static bool posfilter(Card c) { return c.IsCanTurnSet() && c.IsLocation(LOCATION_MZONE); }

static bool postg(const Call& call) {
  if (call.IsProbe()) return true;
  OperationInfo info = TheCards(call.Handler().GetColumnGroup().Filter(posfilter), call.tp);
  info.param = POS_FACEDOWN_DEFENSE;
  Duel::SetOperationInfo(CATEGORY_POSITION, info);
  return true;
}

static void posop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c) Duel::ChangePosition(c.GetColumnGroup().Filter(posfilter), POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_CHANGE_POSITION)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(is_set_in_column)
      .Register();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Both).SetValue(aclimit).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(aux::seqmovcon)
      .SetOperation(aux::seqmovop)
      .Register();

  ForcedTrigger(c, EVENT_MOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12612470
