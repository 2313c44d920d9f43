// You can Tribute this card and 1 other monster: Special Summon 1 copy of the named monster from
// your hand or Deck. If there is none, show your hand and Deck.
#include "families/goat.h"

namespace c504700175 {

constexpr Passcode id = 504700175;
constexpr Passcode kSummoned = 61441708;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK;

static bool spcost(const Call& call) {
  Card c = call.Handler();
  int ft = goat::FreeZonesWithout(call.tp, c);
  Group self = c;
  // Without a free zone, the other Tribute must free one of the player's own Main Monster Zones.
  TributeOptions freeing = {.filter = [tp = call.tp](Card m) { return m.IsInMainMZone(tp); },
                            .except = self};
  if (call.IsProbe()) {
    return ft >= 0 && c.IsReleasable() && Duel::CheckReleaseGroupCost(call.tp, {.except = self}) &&
           (ft > 0 || Duel::CheckReleaseGroupCost(call.tp, freeing));
  }
  Group tributes = ft > 0 ? Duel::SelectReleaseGroupCost(call.tp, {.except = self})
                          : Duel::SelectReleaseGroupCost(call.tp, freeing);
  tributes.AddCard(c);
  Duel::Release(tributes, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  goat::SummonOrReveal(call,
                       Own(call.tp, kPlaces).Where([](Card c) { return c.IsCode(kSummoned); }));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSummoned}}; }

}  // namespace c504700175
