// When this card is destroyed by battle with an opponent's monster and sent to the Graveyard: you
// can equip it to that monster. The equipped monster's ATK becomes 0, and it cannot change its
// battle position.
#include "card_script.h"

namespace c2584136 {

constexpr Passcode id = 2584136;

static bool can_carry(Card foe) { return foe && foe.IsFaceup() && foe.IsRelateToBattle(); }

static bool eqcon(const Call& call) {
  return aux::SentToGraveByBattle(call) && call.rp != call.tp &&
         can_carry(call.Handler().GetBattleTarget());
}

static bool eqtg(const Call& call) {
  if (call.IsProbe()) return true;
  step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card foe = c.GetBattleTarget();
  if (!can_carry(foe) || !Duel::Equip(call.tp, c, foe)) return;
  step::LimitEquipTo(c, foe);
  WhileEquipped(c, EFFECT_SET_ATTACK).SetValue(0).Register();
  WhileEquipped(c, EFFECT_CANNOT_CHANGE_POSITION).Register();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2584136
