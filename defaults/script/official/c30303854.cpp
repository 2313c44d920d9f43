// When this card is Normal Summoned: during this turn you can Normal Summon 1 Laval monster in
// addition to your Normal Summon. You can target 1 face-up FIRE monster you control; destroy it,
// and if you do, Special Summon this card from your Graveyard in Defense Position, but banish it
// when it leaves the field. Then, for the rest of this turn, you cannot Special Summon monsters,
// except FIRE monsters. You can use this effect of this card's name only once per turn.
#include "families/laval.h"

namespace c30303854 {

constexpr Passcode id = 30303854;

static void sumop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
      .SetDescription(aux::Stringid(id, 2))
      .SetTargetRange(LOCATION_HAND | LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(laval::Is))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static Query destroyed(const Call& call) {
  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  return Own(call.tp, LOCATION_MZONE).Where([room](Card c) {
    return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_FIRE) && (room > 0 || c.GetSequence() < 5);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc) {
    if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 0 ||
        !call.Handler().IsCanBeSpecialSummoned(call.e, call.tp)) {
      return false;
    }
  }
  if (call.IsProbe()) return step::CanTarget(call, destroyed(call));
  Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static bool not_fire(Card c) { return !c.IsAttribute(ATTRIBUTE_FIRE); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::Destroy(tc, REASON_EFFECT) > 0) {
    if (Card c = step::RelatedSelf(call)) {
      step::SummonTogether(call, c, step::BanishOnLeaving, {.position = POS_FACEUP_DEFENSE});
    }
  }
  step::LockSpecialSummons(call, not_fire, STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetOperation(sumop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LAVAL}}; }

}  // namespace c30303854
