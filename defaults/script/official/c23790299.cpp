// 2+ Altergeist monsters. During the Battle Phase: you can Tribute 1 other monster; this card gains
// ATK equal to its ATK. If this card destroys a monster by battle: you can destroy 1 monster the
// opponent controls, and if you do, this card attacks again in a row. If this card would be
// destroyed, you can banish 1 other monster from your Graveyard instead. Each once per turn.
#include "families/altergeist.h"

namespace c23790299 {

constexpr Passcode id = 23790299;

static bool atkcon(const Call&) {
  return Duel::IsBattlePhase() && aux::StatChangeDamageStepCondition();
}

static bool atkcost(const Call& call) {
  Card c = call.Handler();
  TributeOptions tribute = {.filter = [c](Card m) { return m != c && m.IsAttackAbove(1); },
                            .prompt = HINTMSG_TRIBUTE};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tribute);
  Group chosen = Duel::SelectReleaseGroupCost(call.tp, tribute);
  call.e.SetLabel(chosen.GetFirst().GetAttack());
  Duel::Release(chosen, REASON_COST);
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (c) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, call.e.GetLabel(),
               RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static bool descon(const Call& call) {
  Card c = call.Handler();
  return c.IsRelateToBattle() && c.GetBattleTarget().IsReason(REASON_BATTLE);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0;
  Duel::SetTargetPlayer(call.Opponent());
  Group monsters = Duel::GetFieldGroup(call.Opponent(), LOCATION_MZONE);
  return step::Declare(call, CATEGORY_DESTROY, {.cards = monsters, .count = 1});
}

static void desop(const Call& call) {
  Card c = call.Handler();
  Card monster = step::SelectOne(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_MZONE));
  if (!monster || !c.CanChainAttack()) return;
  if (Duel::Destroy(monster, REASON_EFFECT) > 0) Duel::ChainAttack();
}

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Except(call.Handler()).Where([](Card m) {
    return m.IsMonster() && m.IsAbleToRemove() && aux::SpElimFilter(m, {.faceup = true});
  });
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return !c.IsReason(REASON_REPLACE) && Duel::IsExistingMatchingCard(banishable(call));
  }
  if (!Duel::SelectEffectYesNo(call.tp, c, aux::Stringid(id, 2))) return false;
  Group chosen = step::Select(call.tp, HINTMSG_DESREPLACE, banishable(call));
  Duel::Remove(chosen, POS_FACEUP, REASON_EFFECT);
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_ALTERGEIST), .min = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Watcher(c, EFFECT_DESTROY_REPLACE)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1, {id, 2})
      .SetTarget(reptg)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c23790299
