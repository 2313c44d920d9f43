// CARD_MEDIUS_THE_PURE + 1 Artmage monster. You can target 1 monster on the field; change its
// battle position. When your opponent activates a card or effect on the field while you show 3 or
// more Types among your face-up monsters: you can negate the activation, and destroy that card. If
// this Fusion Summoned card is destroyed: you can Special Summon 1 CARD_MEDIUS_THE_PURE from your
// hand, Deck or banishment. Each once per turn.
#include "families/artmage.h"

namespace c27184601 {

constexpr Passcode id = 27184601;

static bool postg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE,
                                Both(LOCATION_MZONE).Where(&Card::IsCanChangePosition));
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::ChangeBattlePosition(tc);
}

static bool negcon(const Call& call) {
  if (call.rp != call.Opponent()) return false;
  if (!(Duel::GetChainInfo(call.ev).triggering.location & LOCATION_ONFIELD)) return false;
  if (!Duel::IsChainNegatable(call.ev)) return false;
  Group shown = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  return shown.GetClassCount(&Card::GetRace) >= 3;
}

static bool medius(Card c) {
  return c.IsCode(CARD_MEDIUS_THE_PURE) && (!c.IsLocation(LOCATION_REMOVED) || c.IsFaceup());
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.IsFusionSummoned();
}

static Query sources(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK | LOCATION_REMOVED).Where(medius);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, sources(call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK | LOCATION_REMOVED));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, sources(call.tp)); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {CARD_MEDIUS_THE_PURE, material::OfArchetype(SET_ARTMAGE)});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 0})
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .Does(action::NegateAndDestroy())
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MEDIUS_THE_PURE},
          .listed_series = {SET_ARTMAGE}};
}

}  // namespace c27184601
