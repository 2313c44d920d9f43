// Cannot be Special Summoned, except by its own effect. You can target 4 Fusion, Synchro, Xyz or
// Link Monsters in either Graveyard; Special Summon this card from your hand, and if you do, banish
// them. At the start of the Damage Step, if this card battles a Special Summoned monster: destroy
// all Attack Position monsters your opponent controls, then inflict 800 damage to your opponent for
// each Fusion, Synchro, Xyz or Link Monster destroyed this way.
#include "families/branded.h"

namespace c22073844 {

constexpr Passcode id = 22073844;
constexpr SummonOptions kOwnSummon = {.ignore_conditions = true};

static Query banishable() {
  return Both(LOCATION_GRAVE).Where([](Card c) {
    return branded::IsExtraDeckKind(c) && c.IsMonster() && c.IsAbleToRemove();
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return step::CanSummonSelf(call, kOwnSummon) && Duel::IsExistingTarget(banishable(), 4);
  }
  Group targets = Duel::SelectTarget(call.tp, banishable(), 4);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(targets));
  return true;
}

static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  Card self = step::RelatedSelf(call);
  if (!self || Duel::SpecialSummon(self, call.tp, kOwnSummon) == 0 || targets.empty()) return;
  self.CompleteProcedure();
  Duel::Remove(targets, POS_FACEUP, REASON_EFFECT);
}

static Query attackers(Player tp) { return Opposing(tp, LOCATION_MZONE).Where(&Card::IsAttackPos); }

static bool descon(const Call& call) {
  Card battled = call.Handler().GetBattleTarget();
  return battled && battled.IsSpecialSummoned();
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(attackers(call.tp))));
  return true;
}

static void desop(const Call& call) {
  if (Duel::Destroy(Duel::GetMatchingGroup(attackers(call.tp)), REASON_EFFECT) == 0) return;
  int count = Duel::GetOperatedGroup().FilterCount(branded::IsExtraDeckKind);
  if (count == 0) return;
  Duel::BreakEffect();
  Duel::Damage(call.Opponent(), count * 800, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22073844
