// If this card on the field is destroyed by battle or card effect and sent to the Graveyard: you
// can Special Summon 1 Yang Zing monster from your Deck in Attack Position, except a card of this
// name. You can use this effect of this card's name only once per turn. Once per turn, during your
// opponent's Main Phase or Battle Phase: you can Synchro Summon using only Yang Zing monsters you
// control as material. A Synchro monster that used this card as material is unaffected by Trap
// effects.
#include "families/yang_zing.h"

namespace c2095764 {

constexpr Passcode id = 2095764;

static void gift(Card source, Card synchro) {
  SingleEffect(source, EFFECT_IMMUNE_EFFECT)
      .SetDescription(aux::SystemString(3103))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue([](Effect, Effect te) { return te.IsTrapEffect(); })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(synchro);
}

static void initial_effect(Card c) {
  yang_zing::AddDeckRelay(c, id, POS_FACEUP_ATTACK);
  yang_zing::AddOpponentsTurnSynchro(c);
  yang_zing::AddSynchroGift(c, gift);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_YANG_ZING}};
}

}  // namespace c2095764
