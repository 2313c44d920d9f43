// If this card is added to your hand, except by drawing it: you can Special Summon it, and it is
// treated as a Tuner, then you can increase its Level by 1. You can Tribute this card; Special
// Summon 1 Tenpai Dragon monster from your Deck, except one of this card's name, and for the rest
// of this turn you cannot Special Summon monsters, except Dragons. You can use each effect of this
// card's name only once per turn.
#include "card_script.h"

namespace c23657016 {

constexpr Passcode id = 23657016;

static bool spcon(const Call& call) { return !call.Handler().IsReason(REASON_DRAW); }

static void as_tuner(Card c) { c.AssumeProperty(ASSUME_TYPE, c.GetType() | TYPE_TUNER); }

static bool sptg(const Call& call) {
  Card c = call.Handler();
  as_tuner(c);
  if (call.IsProbe()) return step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, call.tp);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  as_tuner(c);
  if (Duel::SpecialSummon(c, call.tp) <= 0) return;
  Effect tuner = step::Give(c, c, EFFECT_ADD_TYPE, TYPE_TUNER, RESET_EVENT | RESETS_STANDARD,
                            EFFECT_FLAG_CANNOT_DISABLE);
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Duel::BreakEffect();
  tuner.Clone()
      .SetProperty(EFFECT_FLAG_NONE)
      .SetCode(EFFECT_UPDATE_LEVEL)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

static Query tenpai_in_deck(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsSetCard(SET_TENPAI_DRAGON) && !c.IsCode(id); })
      .Where(step::Summonable(call));
}

static bool decktg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 0 &&
           Duel::IsExistingMatchingCard(tenpai_in_deck(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void deckop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0) {
    if (Card picked = step::SelectOne(call.tp, HINTMSG_SPSUMMON, tenpai_in_deck(call))) {
      Duel::SpecialSummon(picked, call.tp);
    }
  }
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_DRAGON); }, aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_START | TIMING_BATTLE_END |
                                      TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::SelfTribute)
      .SetTarget(decktg)
      .SetOperation(deckop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_TENPAI_DRAGON}};
}

}  // namespace c23657016
