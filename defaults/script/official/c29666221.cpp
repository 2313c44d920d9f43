// When a monster declares an attack: Tribute 1 Orcust or World Legacy monster, then target 1
// monster your opponent controls; banish it.
#include "card_script.h"

namespace c29666221 {

// Banishes a chosen monster, with the Tribute taken inside target rather than in the cost step.
// The cost step runs first and only leaves 1 in the effect's label; target reads it to know that
// the Tribute is due, pays, and only then picks the monster.
constexpr Passcode id = 29666221;

static bool mark(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static Query banishable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsAbleToRemove);
}

static TributeOptions tributes(const Call& call) {
  Group targets = Duel::GetMatchingGroup(
      banishable(call).Where([e = call.e](Card c) { return c.IsCanBeEffectTarget(e); }));
  // The Tribute must leave something to target: if the only monster in targets were itself
  // Tributed, the check would fail.
  return {.filter =
              [](Card c) {
                return c.IsSetCard({SET_ORCUST, SET_WORLD_LEGACY});
              },
          .check = aux::ReleaseCheckTarget(targets)};
}

static bool target(const Call& call) {
  if (call.chkc) return banishable(call).Matches(call.chkc);
  bool paying = call.e.GetLabel() == 1;
  // Cleared at once, so a later call that skips mark reads 0 and asks for no Tribute.
  call.e.SetLabel(0);
  if (call.IsProbe()) {
    if (paying) return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
    return Duel::IsExistingTarget(banishable(call));
  }
  if (paying) Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes(call)), REASON_COST);
  Group target = step::Target(call.tp, HINTMSG_REMOVE, banishable(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(target));
  return true;
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(mark)
      .SetTarget(target)
      .SetOperation(step::BanishTargets)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_ORCUST, SET_WORLD_LEGACY}};
}

}  // namespace c29666221
