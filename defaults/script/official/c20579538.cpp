// You can Tribute this card; excavate the top card of your Deck and send it to the Graveyard, then
// you can place 1 Sprout monster from your Graveyard on top of your Deck. You can use this effect
// of this card's name only once per turn. If this card is excavated from the Deck and sent to the
// Graveyard by a card effect: you can declare a Level from 1 to 8; Special Summon this card, and it
// becomes that Level. You can use this effect of this card's name only once per turn.
#include "families/sylvan.h"

namespace c20579538 {

constexpr Passcode id = 20579538;

static bool returned(Card c) {
  return c.IsSetCard(SET_SPROUT) && c.IsMonster() && c.IsAbleToDeck();
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return sylvan::CanExcavate(call);
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void tgop(const Call& call) {
  if (!sylvan::CanExcavate(call)) return;
  Group top = sylvan::Excavate(call.tp, 1);
  if (top.empty() || sylvan::SendExcavated(top) == 0) return;
  Query sprouts = Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter(returned));
  if (!Duel::IsExistingMatchingCard(sprouts) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::BreakEffect();
  Card sprout = step::SelectOne(call.tp, HINTMSG_TODECK, sprouts);
  if (!sprout) return;
  Duel::HintSelection(sprout);
  Duel::SendtoDeck(sprout, SEQ_DECKTOP, REASON_EFFECT);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  Duel::SetTargetParam(Duel::AnnounceLevel(call.tp, 1, 8));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (!step::SummonSelf(call)) return;
  step::Give(c, c, EFFECT_CHANGE_LEVEL, Duel::GetChainInfo().target_param,
             RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_TODECK)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(sylvan::WasExcavated)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPROUT}};
}

}  // namespace c20579538
