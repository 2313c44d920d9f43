// While you control a Valkyrie monster, monsters your opponent controls with 2000 or less ATK
// cannot attack. If this card in your possession is destroyed by your opponent's card effect: you
// can Special Summon 1 Level 5 or higher Valkyrie monster from your hand or Deck.
#include "card_script.h"

namespace c18478530 {

constexpr Passcode id = 18478530;

static bool lockcon(Effect e) {
  return Duel::IsExistingMatchingCard(Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_VALKYRIE);
  }));
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && call.rp == call.Opponent() &&
         c.GetPreviousControler() == call.tp;
}

static bool called(Card c) {
  return c.IsMonster() && c.IsSetCard(SET_VALKYRIE) && c.IsLevelAbove(5);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(lockcon)
      .SetTarget([](Effect, Card monster) { return monster.IsAttackBelow(2000); })
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .Does(action::Summon(Yours(LOCATION_HAND | LOCATION_DECK, called)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VALKYRIE}};
}

}  // namespace c18478530
