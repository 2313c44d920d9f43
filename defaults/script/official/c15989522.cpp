// 1 "Gaia the Fierce Knight" monster + 1 Level 5 Dragon. This card's name becomes the champion's
// while it is in the Monster Zone. Once per turn, in a Main Phase (quick effect), if this card has
// 2600 or more ATK: it loses 2600 ATK, then destroy 1 other card on the field. Once per turn, if
// this card destroys an opponent's monster by battle: it gains 2600 ATK.
#include "families/gaia_the_fierce_knight.h"

namespace c15989522 {

constexpr Passcode id = 15989522;

static bool descon(const Call& call) {
  return Duel::IsMainPhase() && call.Handler().GetAttack() >= 2600;
}

static bool destg(const Call& call) {
  Query others = Both(LOCATION_ONFIELD).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, others);
}

static void desop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  if (c.UpdateAttack(-2600, RESET_EVENT | RESETS_STANDARD, c) != -2600) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(2600)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(
      c, {material::OfArchetype(SET_GAIA_THE_FIERCE_KNIGHT),
          material::OfRace(RACE_DRAGON) & MaterialFilter([](Card m) { return m.IsLevel(5); })});
  gaia_the_fierce_knight::ChampionName(c);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(aux::bdocon)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_GAIA_CHAMPION},
          .listed_series = {SET_GAIA_THE_FIERCE_KNIGHT}};
}

}  // namespace c15989522
