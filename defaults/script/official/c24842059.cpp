// 1 Level 4 or lower Cyberse monster. When your opponent activates a Trap Card (Quick Effect): you
// can Tribute this card; negate that effect, and if you do, banish that card. (Quick Effect): you
// can Tribute 1 Ignister monster you control that was summoned from the Extra Deck; Special
// Summon this card from your Graveyard. You can use each effect of this card's name once per turn.
#include "families/ignister.h"

namespace c24842059 {

constexpr Passcode id = 24842059;

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         call.re.IsTrapEffect() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  Card trap = call.re.GetHandler();
  if (call.IsProbe()) return trap.IsAbleToRemove();
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  if (trap.IsRelateToEffect(call.re)) Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  Card trap = call.re.GetHandler();
  if (Duel::NegateEffect(call.ev) && trap.IsRelateToEffect(call.re)) {
    Duel::Remove(trap, POS_FACEUP, REASON_EFFECT);
  }
}

// With no free Main Monster Zone, the Tribute must free one.
static TributeOptions tribute(Player tp) {
  int free = Duel::GetLocationCount(tp, LOCATION_MZONE);
  return {.filter = [tp, free](Card m) {
    return m.IsControler(tp) && ignister::Is(m) && m.IsMonster() &&
           m.GetSummonLocation() == LOCATION_EXTRA && (free > 0 || m.GetSequence() < 5);
  }};
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::CheckReleaseGroupCost(call.tp, tribute(call.tp));
  }
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute(call.tp)), REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_CYBERSE) &
                                   MaterialFilter([](Card m) { return m.IsLevelBelow(4); }),
                         .min = 1,
                         .max = 1});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .Does(action::SummonSelfIntoFreedZone())
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IGNISTER}};
}

}  // namespace c24842059
