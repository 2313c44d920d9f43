// If you control no monsters while your opponent controls a monster, you can Special Summon this
// card from your hand. If this card is destroyed by battle and sent to the Graveyard: you can
// Special Summon 1 Melodious monster from your Deck, except a card of this name.
#include "families/melodious.h"

namespace c14763299 {

constexpr Passcode id = 14763299;

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return Duel::GetFieldGroupCount(tp, LOCATION_MZONE) == 0 &&
         Duel::GetFieldGroupCount(tp, LOCATION_NONE, LOCATION_MZONE) > 0 &&
         Duel::GetLocationCount(tp, LOCATION_MZONE) > 0;
}

static bool in_grave(const Call& call) { return call.Handler().IsLocation(LOCATION_GRAVE); }

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return melodious::Is(c) && !c.IsCode(id) && summonable(c);
  });
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND).SetCondition(spcon).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(in_grave)
      .Does(action::Summon(called, {}, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_MELODIOUS}};
}

}  // namespace c14763299
