// The destruction that may follow a Welcome Labrynth Trap.
#include "card_script.h"

namespace aux {

// Offers the player a destruction on the field after a Welcome Labrynth Trap, if the
// CARD_LABRYNTH_LABYRINTH effect applies to them and has a use left.
void WelcomeLabrynthTrapDestroyOperation(const Call& call) {
  Card c = call.Handler();
  Effect leave = Duel::IsPlayerAffectedByEffect(call.tp, CARD_LABRYNTH_LABYRINTH);
  Query others = Both(LOCATION_ONFIELD).Except(c);
  // The type is compared for equality, so only Normal Traps pass: Continuous and Counter Traps
  // carry a further bit.
  bool offered = leave && leave.CheckCountLimit(call.tp) &&
                 call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && call.e.GetActiveType() == TYPE_TRAP &&
                 c.IsSetCard(SET_WELCOME_LABRYNTH) && !c.IsStatus(STATUS_ACT_FROM_HAND) &&
                 Duel::IsExistingMatchingCard(others);
  if (!offered || !Duel::SelectYesNo(call.tp, Stringid(CARD_LABRYNTH_LABYRINTH, 1))) return;
  // Spent only after a yes, so declining keeps the use.
  leave.UseCountLimit(call.tp);
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, others);
  Duel::HintSelection(chosen);
  Duel::BreakEffect();
  Duel::Destroy(chosen, REASON_EFFECT);
}

}  // namespace aux
