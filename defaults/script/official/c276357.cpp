// Once per turn by name, when an opponent's monster declares an attack: you can banish 1 Spirit
// monster from your Graveyard; negate the attack, and end the Battle Phase. Once per turn by name,
// if a face-up Spirit monster on the field returns to your hand: you can target 1 card your
// opponent controls; destroy it.
#include "card_script.h"

namespace c276357 {

constexpr Passcode id = 276357;

static bool is_spirit(Card c) { return c.IsType(TYPE_SPIRIT); }

static void negop(const Call& call) {
  if (Duel::NegateAttack()) {
    Duel::SkipPhase(call.Opponent(), PHASE_BATTLE, RESET_PHASE | PHASE_BATTLE_STEP);
  }
}

static bool descon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsMonster() && is_spirit(c) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousPosition(POS_FACEUP) && c.IsControler(tp);
  });
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(aux::OpponentAttacks)
      .SetCost(Cost::Banish(
          Yours(LOCATION_MZONE | LOCATION_GRAVE,
                [](Card m) { return is_spirit(m) && aux::SpElimFilter(m, {.faceup = true}); })))
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .Does(action::DestroyTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_SPIRIT}};
}

}  // namespace c276357
