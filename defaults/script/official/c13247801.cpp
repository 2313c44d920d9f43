// While you control a Level 7 or higher Machine monster, your opponent cannot target Level 6 or
// lower Machine monsters you control with card effects, nor choose face-up ones as attack targets.
// Once per turn by this card's name, if a face-up Machine monster you control is destroyed by
// battle or card effect: you can target 1 Machine monster in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c13247801 {

constexpr Passcode id = 13247801;

static bool machine(Card c) { return c.IsMonster() && c.IsRace(RACE_MACHINE); }

static bool guardcon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && machine(c) && c.IsLevelAbove(7);
  }));
}

static bool sheltered(Effect, Card c) { return machine(c) && c.IsLevelBelow(6); }

static bool unattackable(Effect, Card c) { return c.IsFaceup() && machine(c) && c.IsLevelBelow(6); }

static bool fell(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsReason(REASON_DESTROY) && c.IsReason(REASON_BATTLE | REASON_EFFECT) && machine(c) &&
         c.IsPreviousPosition(POS_FACEUP);
}

static bool thcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) { return fell(c, tp); });
}

static Query fetched(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(machine).Except(call.Handler());
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(guardcon)
      .SetTarget(sheltered)
      .SetValue(aux::tgoval)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(guardcon)
      .SetValue(unattackable)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_DESTROYED)
      .Does(action::AddTargetToHand(fetched))
      .SetOperation(step::SendTargetsToHand)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13247801
