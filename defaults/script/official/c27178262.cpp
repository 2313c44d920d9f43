// Send 1 face-up Six Samurai monster you control to the Graveyard, then target 1 Six Samurai
// monster in either player's Graveyard; Special Summon it to your field.
#include "families/six_samurai.h"

namespace c27178262 {

// Trades a face-up Six Samurai monster for one in either Graveyard. The cost sends the first away,
// which may open the zone the second needs; target then picks the monster to revive, and activate
// summons it if there is still room.
constexpr Passcode id = 27178262;

static Query sent(const Call& call) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  return Own(call.tp, LOCATION_MZONE).Where([ft](Card c) {
    // With ft at 0, a monster at sequence 5 or above fails: it stands in an Extra Monster Zone, so
    // sending it opens no main zone.
    return six_samurai::IsFaceupMonster(c) && c.IsAbleToGraveAsCost() &&
           (ft > 0 || c.GetSequence() < 5);
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) {
    // Zero free zones passes, since sent then offers only monsters whose leaving opens one.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::IsExistingMatchingCard(sent(call));
  }
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call));
  Duel::SendtoGrave(card, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  Query revived = Both(LOCATION_GRAVE).Where(six_samurai::Is).Where(step::Summonable(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived);
}

static void activate(const Call& call) {
  if (step::HasRoom(call.tp)) step::SummonTarget(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SIX_SAMURAI}};
}

}  // namespace c27178262
