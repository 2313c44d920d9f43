// 1 Nordic Beast Tuner + 2 or more non-Tuner monsters. Once per turn: you can negate the effects of
// all face-up monsters your opponent controls until the End Phase. During the End Phase of the turn
// this face-up card you controlled was destroyed by your opponent and sent to the Graveyard: you
// can banish 1 Nordic Beast Tuner from your Graveyard; Special Summon this card. When it is so
// summoned: you can inflict 800 damage to your opponent.
#include "card_script.h"

namespace c30604579 {

constexpr Passcode id = 30604579;

static bool tuner(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_NORDIC_BEAST, as) ||
         static_cast<bool>(c.IsHasEffect(EFFECT_SYNSUB_NORDIC));
}

static Query their_faceup(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool distg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(their_faceup(call));
}

static void disop(const Call& call) {
  Card c = call.Handler();
  for (Card tc : Duel::GetMatchingGroup(their_faceup(call))) {
    step::NegateMonster(c, tc, RESETS_STANDARD_PHASE_END);
  }
}

static void record(const Call& call) {
  Card c = call.Handler();
  Position counted = c.IsReason(REASON_BATTLE) ? c.GetBattlePosition() : c.GetPreviousPosition();
  if (!c.IsReasonPlayer(call.tp) && c.IsPreviousControler(call.tp) && c.IsReason(REASON_DESTROY) &&
      c.IsPreviousLocation(LOCATION_ONFIELD) && (counted & POS_FACEUP)) {
    c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  }
}

static bool spcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static Query cost_cards(const Call& call) {
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([room](Card c) {
    return c.IsSetCard(SET_NORDIC_BEAST) && c.IsType(TYPE_TUNER) && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true}) &&
           (room || (c.IsLocation(LOCATION_MZONE) && c.GetSequence() < 5));
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cost_cards(call));
  Group g = step::Select(call.tp, HINTMSG_REMOVE, cost_cards(call), 1, 1);
  Duel::Remove(g, POS_FACEUP, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsCanBeSpecialSummoned(call.e, call.tp, {.type = static_cast<SummonType>(1)});
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) {
    Duel::SpecialSummon(c, call.tp, {.type = static_cast<SummonType>(1)});
  }
}

static bool damcon(const Call& call) {
  return call.Handler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.tuner = tuner, .others = Synchro::NonTuner(), .min_others = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(record)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(damcon)
      .Does(action::DamageOpponent(800))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NORDIC_BEAST}};
}

}  // namespace c30604579
