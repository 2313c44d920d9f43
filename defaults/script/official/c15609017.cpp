// Banish up to 2 Speedroid monsters from your Graveyard, then target that many cards on the field;
// destroy them.
#include "families/speedroid.h"

namespace c15609017 {

// Registers one activation whose cost step merely marks the effect's label, while the target step
// does the real paying. Both happen there because the number of targets depends on how many cards
// were banished. Resolution is left to the shared destroy step.
constexpr Passcode id = 15609017;

static Group targetable(const Call& call) {
  Card c = call.Handler();
  return Duel::GetMatchingGroup(Both(LOCATION_ONFIELD).Except(c).Where([e = call.e](Card card) {
    return card.IsCanBeEffectTarget(e);
  }));
}

// As many cards left to target, besides the banished ones, as were banished.
static Pick banish_pick(const Call& call) {
  Group pool = targetable(call);
  // A picked card that is itself targetable stops counting as a target. With 3 targetable cards
  // and 2 picked, one of them from the pool, 2 remain and the pick passes; with 2 targetable cards
  // only 1 would remain and it fails. Sub runs on a clone so the captured pool stays whole between
  // checks.
  GroupCheck enough = [pool](const Group& picked) {
    return pool.Clone().Sub(picked).size() >= picked.size();
  };
  return {.max = 2, .check = enough, .hint = HINTMSG_REMOVE, .finish = enough};
}

static bool target(const Call& call) {
  if (call.chkc) return call.chkc->IsOnField() && call.chkc != call.Handler();
  Group pool = Duel::GetMatchingGroup(speedroid::BanishCandidates(call.tp));
  if (call.IsProbe()) {
    // Label 1 shows that the cost step ran just before; without it the probe fails, and clearing
    // it keeps the mark from serving twice.
    if (call.e.GetLabel() != 1) return false;
    call.e.SetLabel(0);
    return aux::CanSelectGroup(pool, banish_pick(call));
  }
  call.e.SetLabel(0);
  Group paid = aux::SelectUnselectGroup(call.tp, pool, banish_pick(call));
  // The count comes from what Remove really banished, so it fixes the number of targets.
  int count = Duel::Remove(paid, POS_FACEUP, REASON_COST);
  Group targets =
      step::Target(call.tp, HINTMSG_DESTROY, Both(LOCATION_ONFIELD).Except(call.Handler()), count);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost([](const Call& call) {
        call.e.SetLabel(1);
        return true;
      })
      .SetTarget(target)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPEEDROID}};
}

}  // namespace c15609017
