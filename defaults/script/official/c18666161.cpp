// 1 Despia monster + 1 LIGHT monster + 1 DARK monster. During the Main Phase (Quick Effect): you
// can target 1 Fusion, Synchro, Xyz or Link Monster in your opponent's Graveyard; banish it, or
// Special Summon it to your field. If this card destroys an opponent's monster by battle: you can
// inflict damage to your opponent equal to that monster's original ATK or DEF, whichever is higher.
// Each once per turn.
#include "families/branded.h"

namespace c18666161 {

constexpr Passcode id = 18666161;

static bool canbanish(Card c) { return c.IsAbleToRemove(); }

static bool cansummon(Card c, const Call& call) {
  return step::HasRoom(call.tp) && c.IsCanBeSpecialSummoned(call.e, call.tp);
}

static Query targets(const Call& call) {
  return Opposing(call.tp, LOCATION_GRAVE).Where([call](Card c) {
    return branded::IsExtraDeckKind(c) && c.IsMonster() && (canbanish(c) || cansummon(c, call));
  });
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, targets(call));
  Group target = step::Target(call.tp, HINTMSG_TARGET, targets(call));
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(target));
  OperationInfo theirs = {
      .cards = target, .count = target.size(), .player = call.Opponent(), .param = LOCATION_GRAVE};
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, theirs);
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, theirs);
  return true;
}

static void rmop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  int choice = Duel::SelectEffect(call.tp, {{canbanish(tc), aux::Stringid(id, 0)},
                                            {cansummon(tc, call), aux::Stringid(id, 1)}});
  if (choice == 1) {
    Duel::Remove(tc, POS_FACEUP, REASON_EFFECT);
  } else if (choice == 2) {
    Duel::SpecialSummon(tc, call.tp);
  }
}

static int printedhigher(Card c) { return std::max(c.GetTextAttack(), c.GetTextDefense()); }

static bool damtg(const Call& call) {
  Card battled = call.Handler().GetBattleTarget();
  int amount = battled ? printedhigher(battled) : 0;
  if (call.IsProbe()) return amount > 0;
  return step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), amount);
}

static void damop(const Call& call) {
  // Once this card has left its battle, it destroyed nothing, whatever the records still name.
  if (!call.Handler().IsRelateToBattle()) return;
  Card battled = call.Handler().GetBattleTarget();
  if (!battled) return;
  Duel::Damage(Duel::GetChainInfo().target_player, std::max(printedhigher(battled), 0),
               REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {material::OfArchetype(SET_DESPIA), material::OfAttribute(ATTRIBUTE_LIGHT),
                         material::OfAttribute(ATTRIBUTE_DARK)});

  Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::bdocon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESPIA}};
}

}  // namespace c18666161
