// You can Special Summon this card from your hand, and if you do, Special Summon 1 Token (Thunder/
// LIGHT/Level 1/ATK 800/DEF 1000) to your opponent's field in Defense Position. Then for the rest
// of the turn you cannot Special Summon from the Extra Deck. If this card is Tributed for a summon
// during your turn: you can make 1 Tribute Summon this turn in addition to your Normal Summon or
// Set. Each effect once per turn.
#include "card_script.h"

namespace c22404675 {

constexpr Passcode id = 22404675;
constexpr MonsterData kToken = {.code = id + 1,
                                .attack = 800,
                                .defense = 1000,
                                .level = 1,
                                .race = RACE_THUNDER,
                                .attribute = ATTRIBUTE_LIGHT};

static bool can_give_token(const Call& call) {
  return Duel::IsPlayerCanSpecialSummonMonster(
      call.tp, kToken, {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE});
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && step::CanSummonSelf(call) &&
           Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE, {.user = call.tp}) > 0 &&
           can_give_token(call);
  }
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2});
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e) && !step::IsOneAtATime(call.tp) &&
      Duel::SpecialSummonStep(c, call.tp) &&
      Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE, {.user = call.tp}) > 0 &&
      can_give_token(call)) {
    Card token = Duel::CreateToken(call.tp, kToken.code);
    Duel::SpecialSummonStep(token, call.tp,
                            {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE});
  }
  Duel::SpecialSummonComplete();
  step::LockSpecialSummons(
      call, [](Card m) { return m.IsLocation(LOCATION_EXTRA); }, aux::Stringid(id, 2));
  aux::addTempLizardCheck(c, call.tp);
}

static bool sumcon(const Call& call) {
  return call.Handler().IsReason(REASON_SUMMON) && Duel::GetTurnPlayer() == call.tp;
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanSummon(call.tp) && Duel::IsPlayerCanAdditionalSummon(call.tp);
  }
  return true;
}

// The added summon needs Tributes.
static ExtraSummon tribute_summon(Effect) { return {.min_tributes = 1}; }

static void sumop(const Call& call) {
  if (!Duel::IsPlayerCanAdditionalSummon(call.tp)) return;
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 3));
  Effect more = FieldEffect(call.Handler(), EFFECT_EXTRA_SUMMON_COUNT)
                    .SetDescription(aux::Stringid(id, 4))
                    .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
                    .SetValue(tribute_summon)
                    .SetReset(RESET_PHASE | PHASE_END);
  Effect set = more.Clone().SetCode(EFFECT_EXTRA_SET_COUNT);
  more.RegisterFor(call.tp);
  set.RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetTarget(sptg)
      .SetOperation(spop)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(sumcon)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c22404675
