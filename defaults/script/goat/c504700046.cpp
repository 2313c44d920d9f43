// Send 1 face-up LV monster you control to the Graveyard; Special Summon 1 monster that it lists as
// a further stage of its line from your hand or Deck, ignoring its summoning conditions.
#include "families/goat_lv.h"

namespace c504700046 {

constexpr Passcode id = 504700046;

// The cost moves nothing: it only tells the target that it was asked first.
static bool cost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static Query sendable(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(goat_lv::kLV) && c.IsAbleToGraveAsCost() &&
           !c.GetMetatable().listed_names.empty();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.e.GetLabel() != 1) return false;
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(sendable(call)) &&
           Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1;
  }
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call));
  Duel::SendtoGrave(sent, REASON_COST);
  Duel::SetTargetParam(sent.GetOriginalCode());
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  const Module* sent = Duel::GetMetatable(Duel::GetChainInfo().target_param);
  if (!sent || sent->listed_names.empty()) return;
  std::vector<Passcode> stages = sent->listed_names;
  Query places = Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([stages](Card c) {
    return c.IsMonster() && std::ranges::any_of(stages, [c](Passcode p) { return c.IsCode(p); });
  });
  Card stage = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                               places.Where(step::Summonable(call, goat_lv::kFreely)));
  if (!stage) return;
  if (Duel::SpecialSummon(stage, call.tp, goat_lv::kFreely) > 0 &&
      stage.IsPreviousLocation(LOCATION_DECK)) {
    Duel::ShuffleDeck(call.tp);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {goat_lv::kLV}};
}

}  // namespace c504700046
