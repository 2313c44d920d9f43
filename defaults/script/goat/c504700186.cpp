// During the End Phase of a turn in which this card was sent to the Graveyard, or at once when the
// rules discard it from the hand at the end of the turn: you can send 1 Beast, Beast-Warrior or
// Winged Beast monster from your hand or face-up field to the Graveyard; Special Summon this card.
#include "card_script.h"

namespace c504700186 {

constexpr Passcode id = 504700186;
constexpr EventCode kTrimmed = EVENT_CUSTOM + 1;  // raised on this card alone

static void record(const Call& call) {
  Card c = call.Handler();
  if (call.r & REASON_RETURN) return;
  constexpr Reason kHandTrim = REASON_RULE | REASON_DISCARD | REASON_ADJUST;
  if ((call.r & kHandTrim) == kHandTrim) {
    Duel::RaiseSingleEvent(c, {.code = kTrimmed,
                               .eg = c,
                               .ep = PLAYER_0,
                               .ev = 0,
                               .re = call.e,
                               .r = REASON_NONE,
                               .rp = PLAYER_0});
    return;
  }
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool flagged(const Call& call) { return call.Handler().HasFlagEffect(id); }

static Query payable(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([ft](Card c) {
    return c.IsRace(RACES_BEAST_BWARRIOR_WINGB) && (c.IsLocation(LOCATION_HAND) || c.IsFaceup()) &&
           c.IsAbleToGraveAsCost() &&
           (ft > 0 || (c.IsLocation(LOCATION_MZONE) && c.GetSequence() < 5));
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 0 &&
           Duel::IsExistingMatchingCard(payable(call));
  }
  Duel::SendtoGrave(step::SelectOne(call.tp, HINTMSG_TOGRAVE, payable(call)), REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void operation(const Call& call) {
  Card c = call.Handler();
  if (c.IsRelateToEffect(call.e)) Duel::SpecialSummon(c, call.tp);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(record)
      .Register();
  Effect revival = OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_SPECIAL_SUMMON)
                       .SetCountLimit(1)
                       .SetCondition(flagged)
                       .SetCost(cost)
                       .SetTarget(target)
                       .SetOperation(operation)
                       .Register();
  revival.Clone()
      .SetType(EFFECT_TYPE_SINGLE | EFFECT_TYPE_TRIGGER_O)
      .SetProperty(EFFECT_FLAG_SINGLE_RANGE)
      .SetCode(kTrimmed)
      .SetCondition(true)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700186
