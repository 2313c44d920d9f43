// This card can attack directly. If all monsters you control are face-up TG monsters: you can
// Special Summon this card from your hand. You can use this effect of this card's name only once
// per turn. When a TG monster you control inflicts battle damage to your opponent: you can target
// 1 monster your opponent controls; destroy it. You can use this effect of this card's name only
// once per turn.
#include "families/tg.h"

namespace c30348744 {

constexpr Passcode id = 30348744;

static bool spcon(const Call& call) {
  int monsters = Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE);
  int faceup_tg = Duel::GetMatchingGroupCount(
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && tg::Is(c); }));
  return monsters > 0 && faceup_tg == monsters;
}

static bool descon(const Call& call) {
  Card dealer = call.eg.GetFirst();
  return call.ep == call.Opponent() && dealer.IsControler(call.tp) && tg::Is(dealer);
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_MZONE));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TG}}; }

}  // namespace c30348744
