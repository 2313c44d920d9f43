// While you control a Fusion Monster that lists CARD_ALBAZ as material: negate the effects of all
// other face-up cards on the field until the end of this turn. During the End Phase, if a Fusion
// Monster was sent to your Graveyard this turn: you can add this card from your Graveyard to your
// hand. You can only use 1 effect of this card's name per turn.
#include "families/branded.h"

namespace c19271881 {

constexpr Passcode id = 19271881;

static Query negatable(const Call& call, Card kept) {
  Query cards = Both(LOCATION_ONFIELD).Except(call.Handler()).Where(&Card::IsNegatable);
  return kept ? cards.Except(kept) : cards;
}

static Query keys(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && branded::ListsAlbazAsMaterial(c) &&
           Duel::IsExistingMatchingCard(negatable(call, c));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(keys(call));
  Group cards = Duel::GetMatchingGroup(negatable(call, {}));
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = cards, .count = cards.size() - 1});
  return true;
}

static void activate(const Call& call) {
  Card key = step::SelectOne(call.tp, HINTMSG_FACEUP, keys(call));
  if (!key) return;
  Duel::HintSelection(key);
  for (Card card : Duel::GetMatchingGroup(negatable(call, key))) {
    step::NegateWithLinks(call.Handler(), card, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetHintTiming(TIMING_END_PHASE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) {
        return Duel::HasFlagEffect(call.tp, id) && Duel::IsPhase(PHASE_END);
      })
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return call.Handler().IsAbleToHand();
        Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler()));
        return true;
      })
      .SetOperation([](const Call& call) {
        if (Card self = step::RelatedSelf(call)) step::AddToHand(call.tp, self);
      })
      .Register();

  branded::FlagFusionsSentToGrave(c, id);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ALBAZ}}; }

}  // namespace c19271881
