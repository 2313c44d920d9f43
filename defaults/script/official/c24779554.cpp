// If you control a face-up White Forest monster: you can Special Summon this card from your hand.
// You can send 1 Spell or Trap from your hand or field to the Graveyard; draw 1 card. You can
// target 1 face-up White Forest Synchro Monster on your field or in your Graveyard; return it to
// the Extra Deck, and if you do, Special Summon this card from your Graveyard, with its effects
// negated. You can only use each effect of this card's name once per turn.
#include "families/white_forest.h"

namespace c24779554 {

constexpr Passcode id = 24779554;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && white_forest::Is(c);
  }));
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && white_forest::Is(c) && c.IsType(TYPE_SYNCHRO) && c.IsAbleToExtra() &&
           Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool revtg(const Call& call) {
  if (call.chkc) return returned(call).Matches(call.chkc);
  Card c = call.Handler();
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(returned(call)) && c.IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Group target = step::Target(call.tp, HINTMSG_TODECK, returned(call));
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

static void revop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_EXTRA)) {
    return;
  }
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp) > 0) c.NegateEffects(c);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Draw(1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::ToGrave(white_forest::Fuel))
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetTarget(revtg)
      .SetOperation(revop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WHITE_FOREST}};
}

}  // namespace c24779554
