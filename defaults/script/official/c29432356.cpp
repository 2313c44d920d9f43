// Must first be Special Summoned (from your face-up Extra Deck) by Tributing all monsters you
// control, including at least 3 Zefra monsters. Pendulum Scale: you can send 1 Zefra Pendulum
// monster with a different Pendulum Scale from your Deck to your Extra Deck face-up; this card's
// Pendulum Scales become that monster's until the end of this turn. You can use this effect of this
// card's name only once per turn. Monster effect: if this card is Special Summoned: you can conduct
// 1 Pendulum Summon of Zefra monsters this turn, in addition to your Pendulum Summon. Once per
// turn: you can Tribute 1 monster; Special Summon 1 Zefra monster from your Deck.
#include "families/zefra.h"

namespace c29432356 {

constexpr Passcode id = 29432356;

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Group monsters = Duel::GetFieldGroup(c.GetControler(), LOCATION_MZONE);
  return !monsters.IsExists([](Card m) { return !m.IsReleasable(); }) &&
         monsters.FilterCount(zefra::Is) >= 3;
}

static void spop(const Call& call) { Duel::Release(Duel::GetReleaseGroup(call.tp), REASON_COST); }

static Query copied(const Call& call, int scale) {
  return Own(call.tp, LOCATION_DECK).Where([scale](Card c) {
    return zefra::Is(c) && c.IsPendulumMonster() && !c.IsScale(scale);
  });
}

static bool sctg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(copied(call, call.Handler().GetScale()));
  }
  return true;
}

static void scop(const Call& call) {
  Card c = call.Handler();
  Card picked = step::SelectOne(call.tp, aux::Stringid(id, 5), copied(call, c.GetScale()));
  if (!picked || Duel::SendtoExtraP(picked, REASON_EFFECT, call.tp) == 0 ||
      !picked.IsLocation(LOCATION_EXTRA)) {
    return;
  }
  // Where the card is goes unasked, but one that has left the Pendulum Zone is out of the scales'
  // reach.
  if (!c.IsLocation(LOCATION_PZONE)) return;
  step::Give(c, c, EFFECT_CHANGE_LSCALE, picked.GetLeftScale(), RESETS_STANDARD_DISABLE_PHASE_END);
  step::Give(c, c, EFFECT_CHANGE_RSCALE, picked.GetRightScale(), RESETS_STANDARD_DISABLE_PHASE_END);
}

static void grant(const Call& call) {
  Pendulum::GrantAdditionalPendulumSummon(call.Handler(), call.tp,
                                          {.filter = zefra::Is,
                                           .places = LOCATION_HAND | LOCATION_EXTRA,
                                           .hint = aux::Stringid(id, 2),
                                           .option = aux::Stringid(id, 3),
                                           .id = id});
}

static bool spcost(const Call& call) {
  return aux::PayWithTributes(call, {.check = aux::ReleaseCheckMMZ(call.tp)});
}

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return zefra::Is(c) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, summoned(call), PLAYER_0);
}

static void deckop(const Call& call) { step::SummonOne(call, summoned(call)); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c);
  c.AddMustBeSpecialSummoned();

  SummonProcedure(c, LOCATION_EXTRA)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetTarget(sctg)
      .SetOperation(scop)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS).SetOperation(grant).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 4))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(deckop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ZEFRA}}; }

}  // namespace c29432356
