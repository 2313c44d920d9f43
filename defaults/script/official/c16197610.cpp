// Cannot be destroyed by battle; destroyed while in face-up Defense Position. When Normal
// Summoned: place 1 fog counter on it for each face-up Cloudian monster on the field. You can
// remove 1 fog counter from this card: Special Summon 1 of the named monster from your Deck or
// either Graveyard.
#include "card_script.h"
#include "families/cloudian.h"

namespace c16197610 {

constexpr Passcode id = 16197610;
constexpr Passcode kNamed = 80825553;

static Query named(const Call& call) {
  Query cards = Places(call.tp, LOCATION_DECK | LOCATION_GRAVE, LOCATION_GRAVE)
                    .Where([](Card c) { return c.IsCode(kNamed); })
                    .Where(step::Summonable(call));
  return step::GraveGuarded(call, cards);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(named(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card picked = step::SelectOne(call.tp, HINTMSG_SPSUMMON, named(call));
  if (picked) Duel::SpecialSummon(picked, call.tp, {.position = POS_FACEUP});
}

static void initial_effect(Card c) {
  cloudian::AddBase(c);
  cloudian::AddFogTrigger(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_FOG, 1))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed},
          .listed_series = {SET_CLOUDIAN},
          .counter_place_list = {COUNTER_FOG}};
}

}  // namespace c16197610
