// If this card you controlled is destroyed by your opponent: you can Set 1 "Fire Formation" Spell
// directly from your Deck. While you control a face-up "Fire Formation" Spell or Trap, "Fire Fist"
// monsters you control gain 500 ATK and DEF.
#include "families/fire_fist.h"

namespace c17475251 {

constexpr Passcode id = 17475251;

static bool setcon(const Call& call) {
  Card c = call.Handler();
  return !c.IsReasonPlayer(call.tp) && c.GetPreviousControler() == call.tp;
}

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(fire_fist::SettableFormations(call.tp, TYPE_SPELL));
  }
  return true;
}

static void setop(const Call& call) { fire_fist::SetFormation(call.tp, TYPE_SPELL); }

static bool boostcon(Effect e) {
  return Duel::IsExistingMatchingCard(
      Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where(fire_fist::IsFaceupFormation));
}

static bool is_fire_fist(Card c) { return c.IsSetCard(SET_FIRE_FIST); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  MonstersEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK, Side::You, is_fire_fist)
      .SetCondition(boostcon)
      .SetValue(500)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_FIRE_FORMATION, SET_FIRE_FIST}};
}

}  // namespace c17475251
