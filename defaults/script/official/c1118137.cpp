// Equip only to a face-up monster. Each time the equipped monster attacks or is attacked, place 1
// Spell Counter on this card. The equipped monster gains 500 ATK and DEF for each Spell Counter on
// this card. If the equipped monster would be destroyed by battle or card effect, you can remove 1
// Spell Counter from your side of the field instead.
#include "card_script.h"

namespace c1118137 {

constexpr Passcode id = 1118137;

static bool ctcon(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && (ec == Duel::GetAttacker() || ec == Duel::GetAttackTarget());
}

static bool cttg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_COUNTER,
                         {.cards = call.Handler(), .count = 1, .param = COUNTER_SPELL});
  return true;
}

static void ctop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) c.AddCounter(COUNTER_SPELL, 1);
}

static int boost(Effect e, Card) { return e.GetHandler().GetCounter(COUNTER_SPELL) * 500; }

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    Card ec = c.GetEquipTarget();
    return ec && call.eg.IsContains(ec) && ec.IsReason(REASON_BATTLE | REASON_EFFECT) &&
           Duel::IsCanRemoveCounter(call.tp, Side::You, COUNTER_SPELL, 1, REASON_EFFECT);
  }
  return Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96));
}

static void repop(const Call& call) {
  Duel::RemoveCounter(call.tp, Side::You, COUNTER_SPELL, 1, REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_SPELL);
  aux::AddEquipProcedure(c);

  ForcedTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetCondition(ctcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(boost).Register();
  EquipEffect(c, EFFECT_UPDATE_DEFENSE).SetValue(boost).Register();

  EquipEffect(c, EFFECT_DESTROY_REPLACE)
      .SetType(EFFECT_TYPE_EQUIP | EFFECT_TYPE_CONTINUOUS)
      .SetTarget(reptg)
      .SetOperation(repop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c1118137
