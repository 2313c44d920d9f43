// 3 or more Level 4 monsters. Once per turn, you can also Xyz Summon this card by using 1 Zoodiac
// monster you control, except a copy of this card, as material. It gains ATK and DEF equal to the
// ATK and DEF of the Zoodiac monsters attached to it. While this card has material, your opponent
// cannot target other Zoodiac monsters on the field with card effects. Once per turn, during the
// End Phase: detach 1 material from this card.
#include "families/zoodiac.h"

namespace c14970113 {

constexpr Passcode id = 14970113;

static bool protcon(Effect e) { return e.GetHandler().GetOverlayCount() > 0; }

static bool protected_zoodiac(Effect e, Card c) { return zoodiac::Is(c) && c != e.GetHandler(); }

static bool shedtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return true;
}

static void shedop(const Call& call) {
  Card c = call.Handler();
  if (c.GetOverlayCount() > 0) c.RemoveOverlayCard(call.tp, 1, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  zoodiac::AddXyzProcedure(c, id, Xyz::InfiniteMats);
  zoodiac::AddStatsFromMaterials(c);

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetCondition(protcon)
      .SetTarget(protected_zoodiac)
      .SetValue(aux::tgoval)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(shedtg)
      .SetOperation(shedop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ZOODIAC}};
}

}  // namespace c14970113
