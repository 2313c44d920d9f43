// 1+ Appliancer monsters. Cannot be Link Material the turn it is Link Summoned. While no monster is
// co-linked with it, it can attack directly. Once per turn, either: while a monster is co-linked
// with it, target 1 monster in your opponent's Main Monster Zones and destroy it; or send 1 card
// from your hand to the Graveyard, target 1 card your opponent controls and destroy it.
#include "families/appliancer.h"

namespace c30118200 {

constexpr Passcode id = 30118200;

static bool lkcon(Effect e) {
  Card c = e.GetHandler();
  return c.IsStatus(STATUS_SPSUMMON_TURN) && c.IsLinkSummoned();
}

static bool dacon(Effect e) { return e.GetHandler().GetMutualLinkedGroupCount() == 0; }

static bool descon(const Call& call) { return call.Handler().GetMutualLinkedGroupCount() > 0; }

static bool destg1(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MMZONE);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, monsters);
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = target, .count = 1, .param = LOCATION_MZONE});
  return true;
}

static bool destg2(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, cards);
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = target, .count = 1, .param = LOCATION_ONFIELD});
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_APPLIANCER), .min = 1});

  SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(lkcon)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_DIRECT_ATTACK).SetCondition(dacon).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg1)
      .SetOperation(step::DestroyTargets)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND)))
      .SetTarget(destg2)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_APPLIANCER}};
}

}  // namespace c30118200
