// Target cards your opponent controls, up to the number of face-up Lightsworn monsters you control;
// negate their effects until the end of this turn. If this card is sent from your Deck to the
// Graveyard: you can Set it. You can use each effect of this card's name only once per turn.
#include "families/lightsworn.h"

namespace c25218587 {

constexpr Passcode id = 25218587;

static int lightsworn_count(Player tp) {
  return Duel::GetMatchingGroupCount(
      Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter(lightsworn::Is)));
}

static bool distg(const Call& call) {
  Query negatable = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
  int most = lightsworn_count(call.tp);
  if (call.chkc) return negatable.Matches(call.chkc);
  if (call.IsProbe()) return most > 0 && Duel::IsExistingTarget(negatable);
  Group targets = step::Target(call.tp, HINTMSG_NEGATE, negatable, 1, most);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(targets));
  return true;
}

static void disop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  for (Card tc : targets) tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, true);
}

static bool setcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_DECK); }

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler()));
  return true;
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.IsSSetable()) Duel::SSet(call.tp, c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LIGHTSWORN}};
}

}  // namespace c25218587
