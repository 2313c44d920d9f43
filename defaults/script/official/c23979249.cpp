// You can control only 1 face-up card of this name. If a face-up BUJIN card you control is
// banished from the field or the Graveyard: you can Special Summon this card from your hand in
// Defense Position. Once per turn, during the End Phase, if a BUJIN card was added from your Deck
// to your hand this turn, except by drawing it, while this card was in the Monster Zone: you can
// draw 1 card, then discard 1 card.
#include "families/bujin.h"

namespace c23979249 {

constexpr Passcode id = 23979249;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static bool spcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return bujin::IsMember(c) && c.IsPreviousControler(tp) &&
           c.IsPreviousLocation(LOCATION_MZONE | LOCATION_GRAVE) &&
           c.IsPreviousPosition(POS_FACEUP);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsRelateToEffect(call.e) && step::CanSummonSelf(call, kInDefense);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static bool searched(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return bujin::IsMember(c) && c.IsControler(tp) && c.IsPreviousControler(tp) &&
           c.IsPreviousLocation(LOCATION_DECK) && !c.IsReason(REASON_DRAW);
  });
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  if (step::DrawTargetPlayer() == 0) return;
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);

  OptionalTrigger(c, LOCATION_HAND, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonSelfWith(call, kInDefense); })
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_TO_HAND)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(searched)
      .SetOperation([](const Call& call) {
        call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
      })
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_HANDES)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return call.Handler().HasFlagEffect(id); })
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c23979249
