// Equip only to an Xyz monster. It gains 200 ATK for each Rank. When it detaches materials to
// activate its effect, this card can be sent to the Graveyard as one of them.
#include "card_script.h"

namespace c13032689 {

constexpr Passcode id = 13032689;

static bool repcon(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return (call.r & REASON_COST) && call.re.IsActivated() && call.re.IsActiveType(TYPE_XYZ) &&
         call.ep == call.e.GetOwnerPlayer() && call.re.GetHandler() == ec &&
         ec.GetOverlayCount() >= call.ev - 1;
}

static int repop(const Call& call) { return Duel::SendtoGrave(call.Handler(), REASON_COST); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card monster) { return monster.IsType(TYPE_XYZ); });
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue([](Effect, Card monster) { return monster.GetRank() * 200; })
      .Register();

  Watcher(c, LOCATION_SZONE, EFFECT_OVERLAY_REMOVE_REPLACE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(repcon)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13032689
