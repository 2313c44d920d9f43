// During the Main Phase (Quick Effect): you can Tribute this card, then discard 1 Spell; Special
// Summon 1 Witchcrafter monster from your Deck, except this card's name. You can only use this
// effect of this card's name once per turn. You can banish this card from your Graveyard; send 1
// Witchcrafter card from your Deck to the Graveyard, except this card's name. You can only use this
// effect of this card's name once per turn.
#include "families/witchcrafter.h"

namespace c21744288 {

constexpr Passcode id = 21744288;

static bool other_name(Card c) { return witchcrafter::Is(c) && !c.IsCode(id); }

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(other_name).Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  return step::FindToSummonInFreedZone(call, called(call), PLAYER_0);
}

static void spop(const Call& call) { step::SummonOne(call, called(call)); }

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetCost(Witchcrafter::TributeAndDiscardCost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, other_name), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_WITCHCRAFTER}};
}

}  // namespace c21744288
