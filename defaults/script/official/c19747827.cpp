// Cannot be Special Summoned, except by an effect that ignores summoning conditions. If this card
// is Special Summoned: target 1 other face-up monster on the field; equip this card to it. It gains
// 1000 ATK, and 500 ATK and DEF for each Dragon monster on the field and in the Graveyards.
#include "families/red_eyes.h"

namespace c19747827 {

constexpr Passcode id = 19747827;

static Query others(const Call& call) {
  return Both(LOCATION_MZONE).Where(&Card::IsFaceup).Except(call.Handler());
}

static bool eqtg(const Call& call) {
  return step::TargetIfAny(call, CATEGORY_NONE, HINTMSG_EQUIP, others(call));
}

static int dragons(Effect) {
  return 500 * Duel::GetMatchingGroupCount(
                   Both(LOCATION_MZONE | LOCATION_GRAVE).Where(aux::FaceupFilter([](Card m) {
                     return m.IsRace(RACE_DRAGON);
                   })));
}

static void eqop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  if (!tc) return;
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || c.IsLocation(LOCATION_SZONE) || c.IsFacedown()) return;
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || tc.IsFacedown() ||
      !tc.IsRelateToEffect(call.e)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc);
  step::Give(
      c, c, EFFECT_EQUIP_LIMIT, [](Effect e, Card m) { return m == e.GetLabelObject<Card>(); },
      RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(tc);
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(1000)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(dragons)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .material_race = RACE_DRAGON}; }

}  // namespace c19747827
