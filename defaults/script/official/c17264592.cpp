// You can Special Summon this card from your hand by returning 1 face-up U.A. monster you control,
// except this card's name, to the hand. You can only Special Summon this card's name this way once
// per turn. If this card is Normal Summoned, or Special Summoned during your opponent's turn: you
// can Special Summon 1 U.A. monster from your hand or Graveyard, except this card's name. You can
// only use this effect of this card's name once per turn.
#include "families/ua.h"

namespace c17264592 {

constexpr Passcode id = 17264592;

static Query called(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE).Where([](Card c) {
    return ua::Is(c) && !c.IsCode(id);
  }));
}

static bool in_opponents_turn(const Call& call) { return !Duel::IsTurnPlayer(call.tp); }

static void initial_effect(Card c) {
  ua::AddBounceProcedure(c, id);

  Effect on_summon = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                         .Does(action::Summon(called, {}, action::Chosen::kForNoPlayer))
                         .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
                         .SetCountLimit(1, {id, 1})
                         .Register();
  on_summon.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).SetCondition(in_opponents_turn).Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_UA}};
}

}  // namespace c17264592
