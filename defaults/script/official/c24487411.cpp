// 2 or 3 Cyberse monsters. At the start of the Damage Step, if this card battles a face-up monster
// other than a Link-3 or higher monster: destroy that monster. Tribute 1 monster that this card
// points to and target 1 of the opponent's monsters; destroy it. Each once per turn.
#include "card_script.h"

namespace c24487411 {

constexpr Passcode id = 24487411;

static bool declare_destruction(Card c) {
  Duel::SetOperationInfo(
      CATEGORY_DESTROY,
      {.cards = c, .count = 1, .player = c.GetControler(), .param = LOCATION_MZONE});
  return true;
}

// The monster this card battles, while both are still in the battle: the battle's records name
// its monsters after they have moved on, but a card that has left the field since, even to come
// back, is another card, and this card no longer battles anything once it has left.
static Card battled(const Call& call) {
  Card c = call.Handler();
  Card bc = c.GetBattleTarget();
  return c.IsRelateToBattle() && bc && bc.IsRelateToBattle() ? bc : Card();
}

static bool battletg(const Call& call) {
  Card bc = battled(call);
  if (!bc) return !call.IsProbe();
  if (call.IsProbe()) return bc.IsFaceup() && !(bc.IsLinkMonster() && bc.IsLinkAbove(3));
  return declare_destruction(bc);
}

static void battleop(const Call& call) {
  if (Card bc = battled(call)) Duel::Destroy(bc, REASON_EFFECT);
}

static bool descost(const Call& call) {
  Group linked = call.Handler().GetLinkedGroup();
  TributeOptions tribute = {.filter = [&](Card c) {
    return linked.IsContains(c) &&
           Duel::IsExistingTarget(Opposing(call.tp, LOCATION_MZONE).Except(c));
  }};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tribute);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute), REASON_COST);
  return true;
}

static bool destg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, monsters).GetFirst();
  return !tc || declare_destruction(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_CYBERSE), .min = 2, .max = 3});

  OptionalTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetTarget(battletg)
      .SetOperation(battleop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24487411
