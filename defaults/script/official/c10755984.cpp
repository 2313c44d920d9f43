// 1 Tuner + 1 or more non-Tuner Gusto monsters. Once per turn, during your End Phase: you can
// banish 1 WIND monster from your Graveyard, then target 1 Set card your opponent controls; destroy
// it.
#include "card_script.h"
#include "families/gusto.h"

namespace c10755984 {

constexpr Passcode id = 10755984;

static bool rmfilter(Card c) { return gusto::CanBeBanished(c) && c.IsAttribute(ATTRIBUTE_WIND); }

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfArchetype(SET_GUSTO))});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, rmfilter)))
      .Does(action::DestroyFacedownTarget(Theirs(LOCATION_ONFIELD, &Card::IsFacedown)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GUSTO}}; }

}  // namespace c10755984
