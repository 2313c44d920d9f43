// Activate by targeting 1 face-up Amazement monster, or 1 face-up monster your opponent controls;
// equip this card to it. While equipped to your monster: it gains 500 ATK, and if it would be
// destroyed, you can send this card to the Graveyard instead. While equipped to your opponent's
// monster: it loses 500 ATK for each Attraction Trap equipped to a monster that you control.
#include "card_script.h"

namespace c29867611 {

constexpr Passcode id = 29867611;

static bool is_worn_attraction(Card c) {
  return c.IsTrap() && c.IsSetCard(SET_ATTRACTION) && c.GetEquipTarget();
}

static int atkval(Effect e, Card) {
  Card c = e.GetHandler();
  Card monster = c.GetEquipTarget();
  if (!monster) return 0;
  Player tp = e.GetHandlerPlayer();
  if (monster.IsControler(tp)) return 500;
  return -500 * Duel::GetMatchingGroupCount(Own(tp, LOCATION_SZONE).Where(is_worn_attraction));
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  Card monster = c.GetEquipTarget();
  if (call.IsProbe()) {
    return monster && monster.IsControler(call.tp) && !monster.IsReason(REASON_REPLACE);
  }
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96))) return false;
  Duel::SendtoGrave(c, REASON_EFFECT);
  return true;
}

static void initial_effect(Card c) {
  aux::AddAttractionEquipProc(c);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(atkval).Register();
  EquipEffect(c, EFFECT_DESTROY_REPLACE)
      .SetType(EFFECT_TYPE_EQUIP | EFFECT_TYPE_CONTINUOUS)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTarget(reptg)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_AMAZEMENT, SET_ATTRACTION}};
}

}  // namespace c29867611
