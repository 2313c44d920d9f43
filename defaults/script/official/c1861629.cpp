// 2+ Effect Monsters. Gains 500 ATK for each monster it points to. When your opponent activates a
// card or effect that targets a card you control: you can Tribute 1 monster this card points to;
// negate the activation, and if you do, destroy that card.
#include "families/code_talker.h"

namespace c1861629 {

constexpr Passcode id = 1861629;

static int atkval(Effect e, Card) { return e.GetHandler().GetLinkedGroupCount() * 500; }

static bool negcon(const Call& call) {
  if (call.rp != call.Opponent() || call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) ||
      !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) {
    return false;
  }
  Player tp = call.tp;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsExists([tp](Card t) { return t.IsOnField() && t.IsControler(tp); }) &&
         Duel::IsChainNegatable(call.ev);
}

static bool negcost(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  return aux::PayWithTributes(call, {.filter = [linked](Card m) {
                                return linked.IsContains(m) && !m.IsStatus(STATUS_BATTLE_DESTROYED);
                              }});
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 2});
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(negcost)
      .Does(action::NegateAndDestroy())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1861629
