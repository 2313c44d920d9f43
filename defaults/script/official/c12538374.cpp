// During your Standby Phase, if this card is in your Graveyard and you control no Spell or Trap
// card and no face-up card of this name: you can Special Summon this card.
#include "card_script.h"

namespace c12538374 {

constexpr Passcode id = 12538374;

static bool blocking(Card c) { return c.IsSpellTrap() || (c.IsFaceup() && c.IsCode(id)); }

static bool unblocked(Player tp) {
  return !Duel::IsExistingMatchingCard(Own(tp, LOCATION_ONFIELD).Where(blocking));
}

static bool spcon(const Call& call) {
  return Duel::GetTurnPlayer() == call.tp && unblocked(call.tp);
}

static void spop(const Call& call) {
  if (call.Handler().IsRelateToEffect(call.e) && unblocked(call.tp)) {
    Duel::SpecialSummon(call.Handler(), call.tp);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c12538374
