// 2 Elemental HERO monsters with different Attributes
// Must be Fusion Summoned. If this card is Special Summoned while your opponent controls more cards
// than you do: you can destroy all other cards on the field. If this card was Fusion Summoned using
// a Normal Monster: you can Tribute this card, then target 1 Elemental HERO monster in your
// Graveyard; Special Summon it. You can use each effect of this card's name once per turn.
#include "families/hero.h"

namespace c19222426 {

constexpr Passcode id = 19222426;

static bool ffilter(Card c, const AsMaterial& as, const Group& chosen) {
  return hero::DifferentAttribute(c, as, chosen, SET_ELEMENTAL_HERO);
}

static Query others(const Call& call) { return Both(LOCATION_ONFIELD).Except(call.Handler()); }

static bool destg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(others(call)) &&
           Duel::GetFieldGroupCount(call.Opponent(), LOCATION_ONFIELD) >
               Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD);
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(others(call))));
  return true;
}

static void desop(const Call& call) {
  Query wiped = step::RelatedSelf(call) ? others(call) : Both(LOCATION_ONFIELD);
  Duel::Destroy(Duel::GetMatchingGroup(wiped), REASON_EFFECT);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsFusionSummoned() && c.HasFlagEffect(id);
}

static bool spfilter(Card c) { return c.IsSetCard(SET_ELEMENTAL_HERO) && c.IsMonster(); }

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && Duel::GetMZoneCount(call.tp, call.Handler()) <= 0) {
    return false;
  }
  Query graves = Own(call.tp, LOCATION_GRAVE).Where(spfilter).Where(step::Summonable(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, graves);
}

static void matcheck(Effect, Card c) {
  if (!c.GetMaterial().IsExists([](Card m) { return m.IsType(TYPE_NORMAL); })) return;
  c.RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_TEMP_REMOVE | RESET_LEAVE)));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, ffilter, 2);
  c.AddMustBeFusionSummoned();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonTarget(call); })
      .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_ELEMENTAL_HERO},
          .material_setcode = {SET_ELEMENTAL_HERO}};
}

}  // namespace c19222426
