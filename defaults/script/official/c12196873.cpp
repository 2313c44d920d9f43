// When a monster you control is targeted for an attack: you can banish this card from your Pendulum
// Zone, or from your Monster Zone, then target 1 Metaphys card in your Graveyard or among your
// banished cards; Special Summon it in Attack Position. You can use each of these effects of this
// card's name only once per turn. During the Standby Phase of the turn after this card was
// banished: you can Special Summon it. You can use this effect of this card's name only once per
// turn.
#include "families/metaphys.h"

namespace c12196873 {

constexpr Passcode id = 12196873;

static bool spcon(const Call& call) {
  Card target = Duel::GetAttackTarget();
  return target && target.IsControler(call.tp);
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([e = call.e, tp = call.tp](Card c) {
    return metaphys::Is(c) && (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) &&
           c.IsCanBeSpecialSummoned(e, tp, {.position = POS_FACEUP_ATTACK});
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return revived(call).Matches(call.chkc) && call.chkc->IsCanBeEffectTarget(call.e);
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemove() && step::HasRoom(call.tp) &&
           step::CanTarget(call, revived(call));
  }
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Remove(c, POS_FACEUP, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_REMOVED)) {
    return;
  }
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP_ATTACK});
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Effect from_scale = OptionalTrigger(c, LOCATION_PZONE, EVENT_BE_BATTLE_TARGET)
                          .SetDescription(aux::Stringid(id, 0))
                          .SetCategory(CATEGORY_SPECIAL_SUMMON)
                          .SetProperty(EFFECT_FLAG_CARD_TARGET)
                          .SetCountLimit(1, id)
                          .SetCondition(spcon)
                          .SetTarget(sptg)
                          .SetOperation(spop)
                          .Register();
  from_scale.Clone().SetRange(LOCATION_MZONE).SetCountLimit(1, {id, 1}).Register();

  Effect played = metaphys::WatchPlayedTurns(c);
  OptionalTrigger(c, LOCATION_REMOVED, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id + 2)
      .SetCondition(metaphys::InReturnWindow)
      .SetLabelObject(played)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_METAPHYS}};
}

}  // namespace c12196873
