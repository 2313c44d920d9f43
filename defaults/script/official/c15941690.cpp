// If your opponent controls a monster and you control no monsters, you can Special Summon this card
// from your hand. When this card is Special Summoned this way: you can Special Summon 1 Chronomaly
// monster from your hand or Graveyard, except a card with this card's name.
#include "families/chronomaly.h"

namespace c15941690 {

constexpr Passcode id = 15941690;

static bool spcon(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0;
}

static bool sumcon(const Call& call) { return call.Handler().GetSummonType() == kOwnEffectSummon; }

// Another Chronomaly monster, chosen under the Graveyard guard at resolution.
static Query others(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
    return chronomaly::Is(c) && !c.IsCode(id);
  }));
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon).SetValue(1).Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Summon(others))
      .SetCondition(sumcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CHRONOMALY}};
}

}  // namespace c15941690
