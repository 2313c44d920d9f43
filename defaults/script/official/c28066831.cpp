// If this card is destroyed by battle and sent to the Graveyard: at the end of the Battle Phase,
// you can banish 1 Gusto monster from your Graveyard; Special Summon 1 WIND Psychic monster with
// 1500 or less DEF from your Deck.
#include "card_script.h"
#include "families/gusto.h"

namespace c28066831 {

constexpr Passcode id = 28066831;

static Query banishable(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp](Card c) {
    return gusto::CanBeBanished(c) && gusto::IsMember(c) &&
           (step::HasRoom(tp) || c.IsInMainMZone());
  });
}

static bool spfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_WIND) && c.IsRace(RACE_PSYCHIC) && c.IsDefenseBelow(1500);
}

static Query psychics(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where(spfilter).Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, psychics(call), PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  step::SummonOne(call, psychics(call));
}

static void arm(const Call& call) {
  Card c = call.Handler();
  if (!c.IsLocation(LOCATION_GRAVE) || !(c.GetReason() & REASON_BATTLE)) return;
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE | PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .SetCost(Cost::Banish(banishable))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_BATTLE_DESTROYED).SetOperation(arm).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GUSTO}}; }

}  // namespace c28066831
