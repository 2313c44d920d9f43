// Pendulum Effect: once per turn: you can target 1 other face-up card you control; destroy it, and
// if you do, Set 1 Metalfoes Spell/Trap directly from your Deck.
// Monster Effect: if this card on the field is destroyed by battle or card effect: you can add 1
// Metalfoes monster from your Deck to your hand during the End Phase of this turn. You can use this
// effect of this card's name only once per turn.
#include "families/metalfoes.h"

namespace c18716735 {

constexpr Passcode id = 18716735;

static Query fetched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return metalfoes::IsMonster(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetCondition([](const Call& call) { return Duel::IsExistingMatchingCard(fetched(call.tp)); })
      .SetOperation([](const Call& call) {
        Duel::Hint(HINT_CARD, PLAYER_0, id);
        step::AddToHand(call.tp, fetched(call.tp));
      })
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);
  metalfoes::AddDestroyAndSet(c, id);

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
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

}  // namespace c18716735
