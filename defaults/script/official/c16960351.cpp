// Once per turn: you can Tribute 1 Dragon monster; Special Summon from your Deck 1 Wyrm monster
// whose Level equals the Tributed monster's original Level. If it destroys a monster by battle,
// that monster is shuffled into the Deck instead of going to the Graveyard.
#include "card_script.h"

namespace c16960351 {

constexpr Passcode id = 16960351;

static Query wyrms(const Call& call, int level) {
  return Own(call.tp, LOCATION_DECK).Where([level](Card c) {
    return c.IsRace(RACE_WYRM) && c.IsLevel(level);
  });
}

static Filter tribute_filter(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  return [call, ft](Card c) {
    int level = c.GetOriginalLevel();
    return level > 0 && c.IsRace(RACE_DRAGON) && c.IsReleasable() &&
           (ft > 0 || (c.IsControler(call.tp) && c.GetSequence() < 5)) &&
           (c.IsControler(call.tp) || c.IsFaceup()) &&
           Duel::IsExistingMatchingCard(wyrms(call, level).Where(step::Summonable(call)));
  };
}

static bool spcost(const Call& call) {
  TributeOptions options = {.filter = tribute_filter(call)};
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::CheckReleaseGroupCost(call.tp, options);
  }
  Group tributes = Duel::SelectReleaseGroupCost(call.tp, options);
  call.e.SetLabel(tributes.GetFirst().GetOriginalLevel());
  Duel::Release(tributes, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card wyrm = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                              wyrms(call, call.e.GetLabel()).Where(step::Summonable(call)));
  if (!wyrm || Duel::SpecialSummon(wyrm, call.tp) == 0) return;
  step::Give(call.Handler(), wyrm, EFFECT_BATTLE_DESTROY_REDIRECT, LOCATION_DECKSHF);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16960351
