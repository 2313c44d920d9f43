// Pendulum Effect, once per turn: you can banish 1 Empowered Warrior monster from your Graveyard,
// then target 1 other card on the field; destroy it. Monster Effect, if this card is Normal or
// Special Summoned: you can target 1 monster on the field; banish it.
#include "card_script.h"

namespace c28865322 {

constexpr Passcode id = 28865322;

static Query banishable(const Call& call) {
  Effect e = call.e;
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([e](Card c) {
    return c.IsSetCard(SET_EMPOWERED_WARRIOR) && c.IsMonster() && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true}) &&
           Duel::IsExistingTarget(Both(LOCATION_ONFIELD).Except(c).Where([e](Card t) {
             return t.IsCanBeEffectTarget(e);
           }));
  });
}

static bool descost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  Card cost = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  Duel::Remove(cost, POS_FACEUP, REASON_COST);
  return true;
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, Both(LOCATION_ONFIELD));
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .Does(action::BanishTarget(Anyones(LOCATION_MZONE)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EMPOWERED_WARRIOR}};
}

}  // namespace c28865322
