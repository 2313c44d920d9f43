// You can only control one card of this name. Weather Effect monsters in your Main Monster Zones in
// this card's column and the columns next to it gain this effect: "At the start of the Damage Step,
// if this card battles a monster: you can banish this card; return that monster to the hand."
#include "families/the_weather.h"

namespace c16849715 {

constexpr Passcode id = 16849715;

static bool thcon(const Call& call) {
  Card holder = call.Handler();
  Card target = holder.GetBattleTarget();
  return target && holder.IsRelateToBattle() && target.IsRelateToBattle();
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler().GetBattleTarget()));
  return true;
}

static void thop(const Call& call) {
  Card target = call.Handler().GetBattleTarget();
  if (target && target.IsRelateToBattle()) Duel::SendtoHand(target, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, id);
  Activation(c).Register();

  Effect lent = Quick(c, LOCATION_MZONE, EVENT_BATTLE_START)
                    .SetDescription(aux::Stringid(id, 0))
                    .SetCategory(CATEGORY_TOHAND)
                    .SetCondition(thcon)
                    .SetCost(the_weather::AnnouncedSelfBanish())
                    .SetTarget(thtg)
                    .SetOperation(thop);
  the_weather::LendToColumns(c, lent);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THE_WEATHER}};
}

}  // namespace c16849715
