// When a Fusion Monster is destroyed by a card effect and sent to the Graveyard: its owner targets
// 1 monster in their Graveyard that is listed on it as material; Special Summon that target.
#include "card_script.h"

namespace c1801154 {

constexpr Passcode id = 1801154;

static Query materials(const Call& call) {
  Card fusion = call.eg.GetFirst();
  return Own(call.tp, LOCATION_GRAVE).Where([fusion, e = call.e, tp = call.tp](Card c) {
    return fusion.ListsCodeAsMaterial(c.GetCode()) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, materials(call));
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, materials(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

// Each Fusion Monster destroyed by an effect raises its own event, for its owner.
static void check(const Call& call) {
  for (Card c : call.eg) {
    if (c.IsType(TYPE_FUSION) && c.IsReason(REASON_DESTROY) && c.IsReason(REASON_EFFECT)) {
      Duel::RaiseEvent({.code = EVENT_CUSTOM + id,
                        .eg = c,
                        .ep = c.GetOwner(),
                        .ev = call.ev,
                        .re = call.re,
                        .r = call.r,
                        .rp = call.rp});
    }
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();
  ForcedTrigger(c, LOCATION_FZONE, EVENT_CUSTOM + id)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_EVENT_PLAYER)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_TO_GRAVE).SetOperation(check).RegisterFor(PLAYER_0); });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1801154
