// Pendulum effect: if you have another Igknight card in your Pendulum Zone, you can destroy both
// cards in your Pendulum Zones; add 1 FIRE Warrior monster from your Deck or Graveyard to your
// hand.
#include "families/igknight.h"

namespace c24019092 {

constexpr Passcode id = 24019092;

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_PZONE).Where(igknight::Is).Except(call.Handler()));
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && c.IsRace(RACE_WARRIOR) && c.IsAttribute(ATTRIBUTE_FIRE) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = Duel::GetFieldGroup(call.tp, LOCATION_PZONE), .count = 2});
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group scales = Duel::GetFieldGroup(call.tp, LOCATION_PZONE);
  if (scales.size() < 2 || Duel::Destroy(scales, REASON_EFFECT) != 2) return;
  step::AddToHand(call.tp, step::GraveGuarded(call, searched(call)));
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_IGKNIGHT}};
}

}  // namespace c24019092
