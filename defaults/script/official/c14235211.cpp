// You can target 1 face-up Dragon Normal Monster you control; equip this card from your hand or
// your Monster Zone to it. It inflicts piercing battle damage. If the equipped monster would be
// destroyed, destroy this card instead.
#include "card_script.h"

namespace c14235211 {

constexpr Passcode id = 14235211;

static bool filter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsType(TYPE_NORMAL);
}

static bool eqtg(const Call& call) {
  if (call.IsProbe() && !call.chkc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return false;
  }
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_EQUIP,
                                Own(call.tp, LOCATION_MZONE).Where(filter));
}

static bool eqlimit(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  if (c.IsLocation(LOCATION_MZONE) && c.IsFacedown()) return;
  Card tc = Duel::GetFirstTarget();
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || !tc.IsControler(call.tp) ||
      tc.IsFacedown() || !tc.IsRelateToEffect(call.e)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc);
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetLabelObject(tc)
      .SetValue(eqlimit)
      .Register();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  EquipEffect(c, EFFECT_PIERCE).Register();
  EquipEffect(c, EFFECT_DESTROY_SUBSTITUTE)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14235211
