// If this card is destroyed by a card effect: Special Summon it during your next Standby Phase.
// When it is Special Summoned so: destroy all Spells and Traps on the field.
#include "families/goat_revivals.h"

namespace c504700099 {

constexpr Passcode id = 504700099;
constexpr SummonType kByItsRevival = static_cast<SummonType>(1);

static void record(const Call& call) {
  if (!(call.r & REASON_DESTROY) || !(call.r & REASON_EFFECT) ||
      call.Handler().IsPreviousLocation(LOCATION_SZONE)) {
    return;
  }
  goat_revivals::RecordArrival(call, id);
}

static bool spcon(const Call& call) { return goat_revivals::RevivalDue(call, id); }

static bool sptg(const Call& call) { return goat_revivals::TargetRevival(call, id); }

static void spop(const Call& call) { goat_revivals::Revive(call, kByItsRevival); }

static bool revived(const Call& call) {
  return call.Handler().GetSummonType() == (SUMMON_TYPE_SPECIAL | kByItsRevival);
}

static Group spells_and_traps() {
  return Duel::GetMatchingGroup(Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

static bool destg(const Call& call) {
  return step::Declare(call, CATEGORY_DESTROY, TheCards(spells_and_traps()));
}

static void desop(const Call&) { Duel::Destroy(spells_and_traps(), REASON_EFFECT); }

static void initial_effect(Card c) {
  goat_revivals::AddNextStandbyRevival(c, record, aux::Stringid(id, 0), spcon, sptg, spop);
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(revived)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700099
