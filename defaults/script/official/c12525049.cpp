// Pendulum Effect: once per turn: you can discard 1 card; Special Summon 1 Symphonic Warrior
// monster from your Deck, except a card of this card's name. Monster Effect: if this card is Normal
// Summoned: you can target 1 Symphonic Warrior monster in your Graveyard; Special Summon it.
#include "card_script.h"

namespace c12525049 {

constexpr Passcode id = 12525049;

static bool symphonic(Card c) { return c.IsSetCard(SET_SYMPHONIC_WARRIOR); }

static Query fellows(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return symphonic(c) && !c.IsCode(id) && summonable(c);
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(&Card::IsDiscardable));
  }
  Duel::DiscardHand(call.tp, &Card::IsDiscardable, 1, 1, REASON_COST | REASON_DISCARD);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, fellows(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::SummonOne(call, fellows(call));
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, symphonic)))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SYMPHONIC_WARRIOR}};
}

}  // namespace c12525049
