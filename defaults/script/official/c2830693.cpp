// When an opponent's monster declares an attack: you can equip this card from your hand to that
// monster; it cannot attack. When an opponent's monster declares a direct attack while this card is
// in your Graveyard: you can Special Summon this card, but banish it when it leaves the field. Each
// once per turn.
#include "card_script.h"

namespace c2830693 {

constexpr Passcode id = 2830693;

static bool eqtg(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.chkc) return call.chkc == attacker;
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           attacker.IsControler(call.Opponent()) && attacker.IsRelateToBattle() &&
           attacker.IsCanBeEffectTarget(call.e);
  }
  Duel::SetTargetCard(Group().AddCard(attacker));
  return true;
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = step::RelatedTarget(call);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || tc.IsFacedown()) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc);
  step::LimitEquipTo(c, tc);
  EquipEffect(c, EFFECT_CANNOT_ATTACK).SetReset(RESET_EVENT | RESETS_STANDARD).Register();
}

static bool spcon(const Call& call) {
  return Duel::GetAttacker().IsControler(call.Opponent()) && !Duel::GetAttackTarget();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2830693
