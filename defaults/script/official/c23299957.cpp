// Fusion Summon 1 Vehicroid Fusion monster from your Extra Deck, using monsters from your hand or
// field as material. It cannot be destroyed by card effects, and neither it nor the effects it
// activates can be negated.
#include "families/roid.h"

namespace c23299957 {

constexpr Passcode id = 23299957;
constexpr ResetFlags kWhileItStays = RESET_EVENT | RESETS_STANDARD;

static bool is_vehicroid(Card c) { return c.IsSetCard(SET_VEHICROID); }

static bool own_link(Effect e, int link) {
  Effect activated = Duel::GetChainInfo(link).triggering_effect;
  return activated && activated.GetHandler() == e.GetHandler();
}

static void protect(const Call& call, Card summoned) {
  Card c = call.Handler();
  summoned.RegisterEffect(SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
                              .SetDescription(aux::SystemString(3001))
                              .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                              .SetValue(1)
                              .SetReset(kWhileItStays),
                          true);
  summoned.RegisterEffect(SingleEffect(c, EFFECT_CANNOT_DISABLE)
                              .SetDescription(aux::SystemString(3308))
                              .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                              .SetReset(kWhileItStays),
                          true);
  summoned.RegisterEffect(FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_DISEFFECT)
                              .SetValue(own_link)
                              .SetReset(kWhileItStays),
                          true);
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.fusfilter = is_vehicroid, .on_summoned = protect}).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VEHICROID}};
}

}  // namespace c23299957
