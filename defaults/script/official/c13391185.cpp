// While this card is not equipped with a Noble Arms card, it is treated as a Normal Monster on the
// field. While equipped with a Noble Arms card: you can target 1 Noble Knight monster in your
// Graveyard; add it to your hand, then destroy 1 face-up Noble Arms Equip card you control. You can
// use this effect of this card's name only once per turn.
#include "families/noble_knight.h"

namespace c13391185 {

constexpr Passcode id = 13391185;

static bool armed(Card c) { return c.GetEquipGroup().IsExists(noble_knight::IsArms); }

static bool unarmed(Effect e) { return !armed(e.GetHandler()); }

static bool thfilter(Card c) {
  return noble_knight::IsKnight(c) && c.IsMonster() && c.IsAbleToHand();
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  Card arms = step::SelectOne(call.tp, HINTMSG_DESTROY,
                              Own(call.tp, LOCATION_SZONE).Where(noble_knight::IsFaceupArmsEquip));
  if (!arms) return;
  Duel::BreakEffect();
  Duel::Destroy(arms, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect normal = SingleEffect(c, EFFECT_ADD_TYPE)
                      .WhileIn(LOCATION_MZONE)
                      .SetCondition(unarmed)
                      .SetValue(TYPE_NORMAL)
                      .Register();
  normal.Clone().SetCode(EFFECT_REMOVE_TYPE).SetValue(TYPE_EFFECT).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return armed(call.Handler()); })
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                      Own(call.tp, LOCATION_GRAVE).Where(thfilter));
      })
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NOBLE_KNIGHT, SET_NOBLE_ARMS}};
}

}  // namespace c13391185
