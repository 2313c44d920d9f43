// Spirit. Cannot be Special Summoned. When Normal Summoned or flipped face-up: you can target 1
// Gishki monster in your Graveyard; place it on top of your Deck.
#include "card_script.h"

namespace c17241370 {

constexpr Passcode id = 17241370;

static bool filter(Card c) { return c.IsSetCard(SET_GISHKI) && c.IsMonster() && c.IsAbleToDeck(); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK,
                                Own(call.tp, LOCATION_GRAVE).Where(filter), 1, 1);
}

static void operation(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (target) Duel::SendtoDeck(target, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Spirit::AddProcedure(c, {EVENT_SUMMON_SUCCESS, EVENT_FLIP});
  c.AddCannotBeSpecialSummoned();
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_FLIP});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GISHKI}};
}

}  // namespace c17241370
