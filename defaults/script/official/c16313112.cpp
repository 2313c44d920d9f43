// Must be Ritual Summoned. If this card is Special Summoned using a monster with its own name as
// material: you can destroy all monsters your opponent controls that were Special Summoned. Once
// per turn: you can Tribute 1 Salamangreat Link monster; this turn, at the start of the Damage
// Step, if this card battles an opponent's monster: destroy that monster, and if you do, inflict
// damage to your opponent equal to its original ATK.
#include "families/salamangreat.h"

namespace c16313112 {

constexpr Passcode id = 16313112;
constexpr Passcode kFlag = id + 1;
constexpr Passcode kRitualSpell = 38784726;

static bool descon(const Call& call) { return call.Handler().IsReincarnationSummoned(); }

static TributeOptions tributed() { return {.filter = salamangreat::IsLink}; }

static bool battlecost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::CheckReleaseGroupCost(call.tp, tributed()) && !call.Handler().HasFlagEffect(kFlag);
  }
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributed()), REASON_COST);
  return true;
}

static bool battlecon(const Call& call) {
  Card target = call.Handler().GetBattleTarget();
  return call.tp == call.e.GetOwnerPlayer() && target &&
         target.IsControler(call.e.GetOwnerPlayer().Opponent());
}

static void battleop(const Call& call) {
  // A battle target that has left the field since is out of the battle and out of reach; and this
  // card, back on the field as a new card, battles nothing.
  Card c = call.Handler();
  Card target = c.GetBattleTarget();
  if (!c.IsRelateToBattle() || !target || !target.IsRelateToBattle() ||
      Duel::Destroy(target, REASON_EFFECT) == 0) {
    return;
  }
  Duel::Damage(call.e.GetOwnerPlayer().Opponent(), target.GetBaseAttack(), REASON_EFFECT);
}

static void battleprep(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  c.RegisterFlagEffect(kFlag, RESETS_STANDARD_PHASE_END);
  Effect trigger = ForcedTrigger(c, EVENT_BATTLE_START)
                       .SetOwnerPlayer(call.tp)
                       .SetCondition(battlecon)
                       .SetOperation(battleop)
                       .SetReset(RESETS_STANDARD_PHASE_END);
  c.RegisterEffect(trigger, true);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  aux::EnableCheckReincarnation(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, &Card::IsSpecialSummoned)))
      .SetCondition(descon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCost(battlecost)
      .SetOperation(battleprep)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kRitualSpell, id},
          .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c16313112
