// You can Tribute 1 monster; Special Summon 1 Frog monster from your Deck. Frog monsters on the
// field cannot be destroyed by battle.
#include "card_script.h"

namespace c20663556 {

constexpr Passcode id = 20663556;

static bool isfrog(Card c) { return c.IsSetCard(SET_FROG); }

static bool spcost(const Call& call) { return aux::TributeFreeingAZone(call); }

static Query frogs(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(isfrog); }

static bool sptg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(frogs(call).Where(step::Summonable(call)));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, frogs(call)); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  MonstersEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE, Side::Both, isfrog)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FROG}}; }

}  // namespace c20663556
