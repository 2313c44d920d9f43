// Add 1 Starry Knight monster or Level 7 LIGHT Dragon monster from your Deck to your hand. Then, if
// you control no monsters and your opponent controls a face-up DARK monster, you can Special Summon
// 1 Level 7 LIGHT Dragon monster from your hand. You can only activate 1 card of this name per
// turn.
#include "families/starry_knight.h"

namespace c22007085 {

constexpr Passcode id = 22007085;

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsMonster() && (starry_knight::Is(c) || starry_knight::IsLevel7LightDragon(c)) &&
           c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searchable(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static bool may_summon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 && step::HasRoom(call.tp) &&
         Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_DARK);
         })) &&
         Duel::IsExistingMatchingCard(starry_knight::DragonsInHand(call));
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searchable(call));
  if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::ShuffleHand(call.tp);
  if (!may_summon(call) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Card dragon = step::SelectOne(call.tp, HINTMSG_SPSUMMON, starry_knight::DragonsInHand(call));
  if (!dragon) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(dragon, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STARRY_KNIGHT}};
}

}  // namespace c22007085
