// Pendulum Effect: once per turn: you can target 1 other face-up card you control; destroy it, and
// if you do, Set 1 Metalfoes Spell/Trap directly from your Deck.
// Monster Effect: if this card on the field is destroyed by battle or card effect: you can add 1
// Metalfoes monster from your Extra Deck to your hand, except a card of this name; for the rest of
// this turn, you cannot activate cards of that name. You can use this effect of this card's name
// only once per turn.
#include "families/metalfoes.h"

namespace c10024317 {

constexpr Passcode id = 10024317;

static Query fetched(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return metalfoes::IsMonster(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, fetched(call), PLAYER_0);
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, fetched(call));
  if (!card) return;
  step::AddToHand(call.tp, card);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetLabel(card.GetCode())
      .SetValue([](Effect e, Effect re) {
        return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.GetHandler().IsCode(e.GetLabel<Passcode>());
      })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  metalfoes::AddDestroyAndSet(c, id);

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(metalfoes::DestroyedOnField)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_METALFOES}};
}

}  // namespace c10024317
