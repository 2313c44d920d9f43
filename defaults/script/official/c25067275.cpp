// Target 1 Equip Spell in your Graveyard and 1 face-up monster that it fits: equip it to that
// monster, and destroy it in the End Phase. You cannot Special Summon for the rest of this turn.
// You can activate only one such card per turn.
#include "card_script.h"

namespace c25067275 {

constexpr Passcode id = 25067275;

static bool cost(const Call& call) {
  if (call.IsProbe()) return true;
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
  return true;
}

static Query wearers(Card equip) {
  return Both(LOCATION_MZONE).Where([equip](Card c) {
    return c.IsFaceup() && equip.CheckEquipTarget(c);
  });
}

static bool eqfilter(Card c) { return c.IsType(TYPE_EQUIP) && Duel::IsExistingTarget(wearers(c)); }

static bool target(const Call& call) {
  if (call.chkc) return false;
  Query equips = Own(call.tp, LOCATION_GRAVE).Where(eqfilter);
  if (call.IsProbe()) {
    int own_zone = call.Handler().IsLocation(LOCATION_HAND) ? 1 : 0;
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > own_zone &&
           Duel::IsExistingTarget(equips);
  }
  Card equip = step::Target(call.tp, aux::Stringid(id, 0), equips).GetFirst();
  call.e.SetLabelObject(equip);
  if (!equip) return true;
  step::Target(call.tp, aux::Stringid(id, 1), wearers(equip));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(equip));
  return true;
}

static void desop(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void activate(const Call& call) {
  Card equip = call.e.GetLabelObject<Card>();
  Card monster = (Duel::GetChainInfo().target_cards - equip).GetFirst();
  if (!equip || !monster || !equip.IsFaceup() || !equip.IsRelateToEffect(call.e)) return;
  Duel::Equip(call.tp, equip, monster);
  Watcher(call.Handler(), LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetOperation(desop)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(equip);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25067275
