// When an opponent's monster declares an attack: you can equip this card from your hand to that
// monster; it cannot attack. When an opponent's monster declares a direct attack while this card is
// in your Graveyard: you can Special Summon this card, but banish it when it leaves the field. Each
// once per turn.
#include "card_script.h"

namespace c2830693 {

constexpr Passcode id = 2830693;

// The opponent's attacker, while it is still in the battle. The free zone is asked of the
// activation, not of the attacker.
static bool eqtg(const Call& call) {
  if (!call.chkc && call.IsProbe() && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0)
    return false;
  return step::TargetAttacker(call, CATEGORY_NONE, [opponent = call.Opponent()](Card c) {
    return c.IsControler(opponent);
  });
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
