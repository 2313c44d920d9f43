// You can only control 1 face-up card of this name. If your Life Points are at least 2000 lower
// than your opponent's, you can Special Summon this card from your hand. You can target 1 Utopia
// monster you control; equip this card from your Monster Zone to it. It gains 2000 ATK. Once per
// turn, while this card is equipped to a monster, when your opponent activates a Trap effect from
// the Spell & Trap Zone: negate it.
#include "families/zw.h"

namespace c29353756 {

constexpr Passcode id = 29353756;

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::GetLP(tp) <= Duel::GetLP(tp.Opponent()) - 2000;
}

static bool negcon(const Call& call) {
  LinkInfo link = Duel::GetChainInfo(call.ev);
  return call.rp == call.Opponent() && call.Handler().GetEquipTarget() &&
         link.triggering.location == LOCATION_SZONE && call.re.IsTrapEffect() &&
         Duel::IsChainDisablable(call.ev);
}

static void negop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::NegateEffect(call.ev);
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  SummonProcedure(c, LOCATION_HAND).SetCondition(spcon).Register();

  zw::AddSelfEquip(c, {.description = aux::Stringid(id, 0),
                       .range = LOCATION_MZONE,
                       .unique = true,
                       .bonus = EFFECT_UPDATE_ATTACK,
                       .amount = 2000});

  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_SZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIA}};
}

}  // namespace c29353756
