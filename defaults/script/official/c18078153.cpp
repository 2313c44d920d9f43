// While you control a face-up CARD_CALL_OF_THE_HAUNTED: you can Special Summon this card from your
// hand or Graveyard. If this card is sent to the Graveyard: you can target 1
// CARD_CALL_OF_THE_HAUNTED in your Graveyard; Set it. You can use each effect of this card's name
// only once per turn.
#include "families/conditional_self_summons.h"

namespace c18078153 {

constexpr Passcode id = 18078153;

static bool haunted(Card c) { return c.IsCode(CARD_CALL_OF_THE_HAUNTED); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsFaceup).Where(haunted));
}

static bool settg(const Call& call) {
  Query traps =
      Own(call.tp, LOCATION_GRAVE).Where(haunted).Where([](Card c) { return c.IsSSetable(); });
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, traps);
}

static void setop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SSet(call.tp, tc);
}

static void initial_effect(Card c) {
  conditional_self_summons::SelfSummon(c, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .SetRange(LOCATION_HAND | LOCATION_GRAVE)
      .SetCountLimit(1, {id, 0})
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_CALL_OF_THE_HAUNTED}};
}

}  // namespace c18078153
