// Equip only to a Mermail monster. It gains 800 ATK. When your opponent activates a Trap effect
// from the Spell & Trap Zone: negate that effect, then send this card to the Graveyard.
#include "families/mermail.h"

namespace c19596712 {

constexpr Passcode id = 19596712;

static bool negcon(const Call& call) {
  if (call.rp != call.Opponent()) return false;
  LinkInfo link = Duel::GetChainInfo(call.ev);
  return link.triggering.location == LOCATION_SZONE && call.re.IsTrapEffect() &&
         Duel::IsChainDisablable(call.ev);
}

static void negop(const Call& call) {
  if (Duel::NegateEffect(call.ev)) Duel::SendtoGrave(call.Handler(), REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, mermail::Is);

  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(800).Register();

  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_SZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MERMAIL}};
}

}  // namespace c19596712
