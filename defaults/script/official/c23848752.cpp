// 2 Level 1 Warrior monsters. Once per turn, each Warrior monster you control cannot be destroyed
// by battle or card effects. Once per turn: you can detach 2 materials from this card, then target
// 1 Level 4 or Rank 4 Warrior monster in your Graveyard; Special Summon it, and if you do, this
// card gains ATK equal to its original ATK. Once per turn, when an attack is declared involving
// your opponent's face-up monster: you can gain Life Points equal to half that monster's ATK.
#include "families/heroic.h"

namespace c23848752 {

constexpr Passcode id = 23848752;

static int saved(Effect, Effect, Reason reason) {
  return (reason & (REASON_BATTLE | REASON_EFFECT)) != REASON_NONE ? 1 : 0;
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return heroic::IsWarrior(c) && (c.IsLevel(4) || c.IsRank(4)); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revived(call));
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp) == 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, tc.GetBaseAttack(), RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool reccon(const Call& call) {
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  if (!theirs || !theirs.IsFaceup() || theirs.GetAttack() <= 0) return false;
  call.e.SetLabelObject(theirs);
  return true;
}

static bool rectg(const Call& call) {
  if (call.IsProbe()) return true;
  Card theirs = call.e.GetLabelObject<Card>();
  Duel::SetTargetPlayer(call.tp);
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, Half(theirs.GetAttack())));
  return true;
}

static void recop(const Call& call) {
  Card theirs = call.e.GetLabelObject<Card>();
  if (!theirs || !theirs.IsRelateToBattle()) return;
  Duel::Recover(Duel::GetChainInfo().target_player, Half(theirs.GetAttack()), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_WARRIOR), .level = 1, .count = 2});
  c.EnableReviveLimit();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_COUNT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(heroic::IsWarrior))
      .SetValue(saved)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(reccon)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23848752
