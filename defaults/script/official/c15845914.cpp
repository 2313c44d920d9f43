// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand while you have 25 or
// more cards in your Graveyard. Gains 2500 ATK and DEF while your opponent has 25 or more cards in
// their Graveyard.
#include "card_script.h"

namespace c15845914 {

constexpr Passcode id = 15845914;

static bool full_graveyard(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_GRAVE) >= 25;
}

static bool statcon(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandler().GetControler().Opponent(), LOCATION_GRAVE) >= 25;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  FreeProcedure(c, LOCATION_HAND, full_graveyard)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .Register();

  for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
    SingleEffect(c, code).WhileIn(LOCATION_MZONE).SetCondition(statcon).SetValue(2500).Register();
  }
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15845914
