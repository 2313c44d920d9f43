// You can only control 1 face-up card of this name. You can target 1 Utopia monster you control;
// equip this card from your hand or Monster Zone to it. It gains 1000 ATK. If the equipped monster
// is destroyed by your opponent and this card goes to the Graveyard because of it: you can target
// 1 Utopia monster in your Graveyard; Special Summon it.
#include "families/zw.h"

namespace c2648201 {

constexpr Passcode id = 2648201;

static bool spcon(const Call& call) {
  Card c = call.Handler();
  Card monster = c.GetPreviousEquipTarget();
  return monster && c.IsReason(REASON_LOST_TARGET) && c.IsPreviousControler(call.tp) &&
         monster.IsReason(REASON_DESTROY) && monster.GetReasonPlayer() == call.Opponent();
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsSetCard(SET_UTOPIA) && summonable(c);
  });
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  zw::AddSelfEquip(c, {.description = aux::Stringid(id, 0),
                       .range = LOCATION_HAND | LOCATION_MZONE,
                       .unique = true,
                       .bonus = EFFECT_UPDATE_ATTACK,
                       .amount = 1000});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(spcon)
      .Does(action::SummonTarget(revived))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UTOPIA}};
}

}  // namespace c2648201
