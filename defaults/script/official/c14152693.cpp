// If this card is Normal or Special Summoned: you can discard 1 Lunalight card; draw 1 card. You
// can use this effect of this card's name only once per turn.
// If this card is sent to the Graveyard by a card effect: you can target 1 Level 4 or lower
// Lunalight monster, except this card's name, in your Graveyard or among your face-up banished
// cards; Special Summon it in Defense Position, but negate its effects. You can use this effect of
// this card's name only once per turn.
#include "families/lunalight.h"

namespace c14152693 {

constexpr Passcode id = 14152693;

static bool discardable(Card c) { return lunalight::Is(c) && c.IsDiscardable(REASON_EFFECT); }

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(discardable));
  }
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  if (Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_EFFECT) == 0) return;
  if (Duel::GetOperatedGroup().IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); })) {
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static bool spcon(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
      .Where([](Card c) {
        return (c.IsLocation(LOCATION_GRAVE) || c.IsFaceup()) && c.IsLevelBelow(4) &&
               lunalight::IsMonster(c) && !c.IsCode(id);
      })
      .Where(step::Summonable(call, kInDefense));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revived(call));
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, revived(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void spop(const Call& call) {
  step::SummonTargetWith(call, step::NegateOnArrival, kInDefense);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(drtg)
      .SetOperation(drop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LUNALIGHT}};
}

}  // namespace c14152693
