// If this card is Special Summoned by the effect of a "Dream Mirror" monster: you can make it
// unable to be destroyed by battle or card effects this turn. Once per turn by name, during the
// Main or Battle Phase, while CARD_DREAM_MIRROR_TERROR is face-up in a Field Zone (Quick Effect):
// you can Tribute this card; Special Summon 1 of its counterpart from your Deck.
#include "families/dream_mirror.h"

namespace c1872843 {

constexpr Passcode id = 1872843;
constexpr Passcode kCounterpart = 38267552;

static void indop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    step::MakeIndestructible(c, c, aux::SystemString(3008), RESETS_STANDARD_PHASE_END,
                             EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool spcon(const Call&) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_FZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsCode(CARD_DREAM_MIRROR_TERROR);
         })) &&
         (Duel::IsMainPhase() || Duel::IsBattlePhase());
}

static Query counterparts(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.IsCode(kCounterpart); })
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  return step::FindToSummonInFreedZone(call, counterparts(call), PLAYER_0);
}

static void spop(const Call& call) { step::SummonOne(call, counterparts(call)); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(dream_mirror::SummonedByTheFamily)
      .SetOperation(indop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_START | TIMING_BATTLE_END)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kCounterpart, CARD_DREAM_MIRROR_TERROR},
          .listed_series = {SET_DREAM_MIRROR}};
}

}  // namespace c1872843
