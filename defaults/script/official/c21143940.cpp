// Target 1 face-up HERO monster you control; send it to the Graveyard, then Special Summon from
// your Extra Deck 1 Masked HERO monster with the same Attribute that it had, ignoring its Summoning
// conditions.
#include "families/hero.h"

namespace c21143940 {

constexpr Passcode id = 21143940;
constexpr SummonOptions kIgnoring = {.ignore_conditions = true};

// The Masked HERO monsters of that Attribute that could arrive once `leaving` has gone.
static Query masked(const Call& call, Attribute attribute, Card leaving) {
  return Own(call.tp, LOCATION_EXTRA).Where([call, attribute, leaving](Card c) {
    return c.IsSetCard(SET_MASKED_HERO) && c.IsAttribute(attribute) &&
           c.IsCanBeSpecialSummoned(call.e, call.tp, kIgnoring) &&
           Duel::GetLocationCountFromEx(call.tp, leaving, c, {.user = call.tp}) > 0;
  });
}

static Query heroes(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_HERO) &&
           Duel::IsExistingMatchingCard(masked(call, c.GetAttribute(), c));
  });
}

static bool target(const Call& call) {
  if (call.chkc) {
    return heroes(call).Matches(call.chkc) && call.chkc->IsAttribute(call.e.GetLabel<Attribute>());
  }
  if (call.IsProbe()) return step::CanTarget(call, heroes(call));
  Card tc = step::Target(call.tp, HINTMSG_TOGRAVE, heroes(call)).GetFirst();
  call.e.SetLabel(tc.GetAttribute());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Attribute attribute = tc.GetAttribute();
  if (Duel::SendtoGrave(tc, REASON_EFFECT) == 0) return;
  Query summoned = masked(call, attribute, {});
  if (!Duel::IsExistingMatchingCard(summoned)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned);
  Duel::BreakEffect();
  if (Duel::SpecialSummon(monster, call.tp, kIgnoring) > 0) monster.CompleteProcedure();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MASKED_HERO, SET_HERO}};
}

}  // namespace c21143940
