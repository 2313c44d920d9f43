// Fairy monsters you control inflict piercing battle damage. Once per turn: you can pay 1000 Life
// Points, then target 1 Darklord Spell or Trap in your Graveyard: apply its activation effect, then
// shuffle it into the Deck. You can Special Summon this card only once per turn.
#include "card_script.h"
#include "families/darklord.h"

namespace c18168997 {

constexpr Passcode id = 18168997;

static bool cptg(const Call& call) { return darklord::TargetCopy(call, PLAYER_0); }

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);

  FieldEffect(c, LOCATION_MZONE, EFFECT_PIERCE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction([](Card m) { return m.IsRace(RACE_FAIRY); }))
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(cptg)
      .SetOperation(darklord::ApplyCopy)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARKLORD}};
}

}  // namespace c18168997
