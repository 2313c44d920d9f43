// When a monster effect is activated: detach 1 material from a DARK Xyz monster you control;
// negate the activation, and if you do, destroy that card. Then, if the detached material was a
// Xyz Dragon, The Phantom Knights or Raidraptor card, 1 Raidraptor Xyz monster you control gains
// ATK equal to the destroyed card's original ATK. You can activate only 1 card of this name per
// turn.
#include "families/raidraptor.h"

namespace c13486638 {

constexpr Passcode id = 13486638;

static bool condition(const Call& call) {
  return call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev);
}

static Group materials(Player tp) {
  Group pool;
  Query holders = Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_DARK) && c.IsXyzMonster();
  });
  for (Card holder : Duel::GetMatchingGroup(holders)) pool.Merge(holder.GetOverlayGroup());
  return pool;
}

static bool cost(const Call& call) {
  Group pool = materials(call.tp);
  if (call.IsProbe()) return !pool.empty();
  Card material = step::SelectOne(call.tp, HINTMSG_REMOVEXYZ, pool);
  call.e.SetLabel(
      material.IsSetCard({SET_XYZ_DRAGON, SET_THE_PHANTOM_KNIGHTS, SET_RAIDRAPTOR}) ? 1 : 0);
  // The monster that loses the material, noted while it still holds it.
  Card holder = material.GetOverlayTarget();
  Duel::SendtoGrave(material, REASON_COST);
  if (Duel::IsGlobalFlagEnabled(GLOBALFLAG_DETACH_EVENT)) return true;  // raised already
  Duel::RaiseSingleEvent(holder, {.code = EVENT_DETACH_MATERIAL,
                                  .ep = PLAYER_0,
                                  .re = call.e,
                                  .r = REASON_NONE,
                                  .rp = PLAYER_0});
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card source = call.re.GetHandler();
  Duel::SetOperationInfo(CATEGORY_NEGATE, {.cards = call.eg, .count = 1});
  if (source.IsDestructable() && source.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = call.eg, .count = 1});
  }
  return true;
}

static void activate(const Call& call) {
  Card source = call.re.GetHandler();
  if (!Duel::NegateActivation(call.ev) || !source.IsRelateToEffect(call.re) ||
      Duel::Destroy(source, REASON_EFFECT) == 0 || call.e.GetLabel() != 1) {
    return;
  }
  int amount = Duel::GetOperatedGroup().GetFirst().GetBaseAttack();
  Query xyzs = Own(call.tp, LOCATION_MZONE).Where(raidraptor::IsFaceupXyz);
  if (!Duel::IsExistingMatchingCard(xyzs)) return;
  Duel::BreakEffect();
  Card xyz = step::SelectOne(call.tp, aux::Stringid(id, 1), xyzs);
  if (xyz) step::Give(call.Handler(), xyz, EFFECT_UPDATE_ATTACK, amount);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY | CATEGORY_ATKCHANGE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_XYZ_DRAGON, SET_THE_PHANTOM_KNIGHTS, SET_RAIDRAPTOR}};
}

}  // namespace c13486638
