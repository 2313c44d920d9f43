// If a face-up Plant monster of yours is sent from your Monster Zone to the Graveyard: you can
// Special Summon this card from your hand. While a Plant monster is face-up on the field, you can
// add this card from your Graveyard to your hand. You can only use one of these effects per turn,
// and only once that turn.
#include "families/moved_card_summons.h"

namespace c29177818 {

constexpr Passcode id = 29177818;

static bool filter(Card moved, Player tp) {
  return moved_card_summons::WasYours(moved, tp, LOCATION_MZONE) &&
         moved.IsPreviousPosition(POS_FACEUP) &&
         (moved.GetPreviousRaceOnField() & RACE_PLANT) == RACE_PLANT;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_HAND});
  return true;
}

static bool is_plant(Card c) { return c.IsRace(RACE_PLANT); }

static bool thcon(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(aux::FaceupFilter(is_plant)));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsAbleToHand();
  Duel::SetOperationInfo(CATEGORY_TOHAND,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_GRAVE});
  return true;
}

static void thop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Duel::SendtoHand(c, REASON_EFFECT);
  Duel::ConfirmCards(call.Opponent(), c);
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND, EVENT_TO_GRAVE, filter)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29177818
