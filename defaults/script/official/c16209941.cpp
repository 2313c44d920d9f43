// While this card is hidden in your hand: your opponent discards 1 random card from your hand, then
// unless it was a card with this name, Special Summon 1 card with this name from your hand and draw
// 1 card. If this card is discarded: you can target 1 "Danger!" monster in your Graveyard, except
// a card with this name; Special Summon it. You can use this last effect once per turn by name.
#include "families/danger.h"

namespace c16209941 {

constexpr Passcode id = 16209941;

static bool sptg(const Call& call) {
  Query revivable = Own(call.tp, LOCATION_GRAVE)
                        .Where([](Card c) { return c.IsSetCard(SET_DANGER) && !c.IsCode(id); })
                        .Where(step::Summonable(call));
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revivable);
}

static void initial_effect(Card c) {
  danger::Gamble(c).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(danger::Discarded)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .RegisterWithClones({EVENT_REMOVE});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DANGER}};
}

}  // namespace c16209941
