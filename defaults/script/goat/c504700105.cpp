// Equip only to the named monster. The controller of the equipped monster can Tribute it together
// with this card: Special Summon 1 copy of the other named monster from their Deck, ignoring its
// summoning conditions. If there is none, they show their Deck.
#include "families/goat.h"

namespace c504700105 {

constexpr Passcode id = 504700105;
constexpr Passcode kSummoned = 63162310, kEquipped = 67284908;

static bool eqfilter(Card c) { return c.IsFaceup() && c.IsCode(kEquipped); }

static bool spcon(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && ec.IsControler(call.tp);
}

static bool spcost(const Call& call) {
  Card c = call.Handler();
  Card ec = c.GetEquipTarget();
  if (call.IsProbe()) return c.IsReleasable() && ec.IsReleasable();
  Duel::Release(Group::FromCards({c, ec}), REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return goat::FreeZonesWithout(call.tp, call.Handler().GetEquipTarget()) > 0;
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card summoned = goat::SummonOrReveal(
      call, Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsCode(kSummoned); }),
      {.ignore_conditions = true, .ignore_revive_limit = true});
  if (summoned) summoned.CompleteProcedure();
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, eqfilter);

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_BOTH_SIDE)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kSummoned, kEquipped}};
}

}  // namespace c504700105
