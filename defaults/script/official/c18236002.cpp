// If this card is sent to the Graveyard as material for the Fusion or Link Summon of a Prank-Kids
// monster: inflict 500 damage to your opponent, then you can Special Summon 1 Prank-Kids monster
// from your hand or Deck in Defense Position, except a card of this name. You can only use this
// effect of this card's name once per turn.
#include "families/prank_kids.h"

namespace c18236002 {

constexpr Passcode id = 18236002;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.GetReasonCard() && prank_kids::Is(c.GetReasonCard()) &&
         (call.r & (REASON_FUSION | REASON_LINK));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 500));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  Group pool = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_DECK)
          .Where([summonable = step::Summonable(call, {.position = POS_FACEUP_DEFENSE})](Card c) {
            return prank_kids::Is(c) && !c.IsCode(id) && summonable(c);
          }));
  if (Duel::Damage(call.Opponent(), 500, REASON_EFFECT) == 0 || pool.empty() ||
      !step::HasRoom(call.tp) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Duel::BreakEffect();
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, pool);
  if (card) Duel::SpecialSummon(card, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_PRANK_KIDS}};
}

}  // namespace c18236002
