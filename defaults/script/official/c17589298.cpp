// Equip only to a DARK monster. It gains 400 ATK. When it is Tributed and this card is sent to the
// Graveyard: return this card to the hand.
#include "card_script.h"

namespace c17589298 {

constexpr Passcode id = 17589298;

static bool thcon(const Call& call) {
  Card c = call.Handler();
  Card ec = c.GetPreviousEquipTarget();
  return c.IsReason(REASON_LOST_TARGET) && ec && ec.IsReason(REASON_RELEASE);
}

static void thop(const Call& call) { step::AddToHand(call.tp, step::RelatedSelf(call)); }

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card monster) { return monster.IsAttribute(ATTRIBUTE_DARK); });
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(400).Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(thcon)
      .Does(action::Checked(action::ReturnSelfToHand()))
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17589298
