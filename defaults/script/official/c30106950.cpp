// If this card on the field is destroyed by battle or card effect and sent to the Graveyard: you
// can Special Summon 1 Yang Zing monster from your Deck in Defense Position, except a card of this
// name. You can use this effect of this card's name only once per turn. Once per turn, during your
// opponent's Main Phase or Battle Phase: you can Synchro Summon using only Yang Zing monsters you
// control as material. A Synchro monster that used this card as material gains 500 ATK and DEF.
#include "families/yang_zing.h"

namespace c30106950 {

constexpr Passcode id = 30106950;

static void gift(Card source, Card synchro) {
  step::Give(source, synchro, EFFECT_UPDATE_ATTACK, 500);
  step::Give(source, synchro, EFFECT_UPDATE_DEFENSE, 500);
}

static void initial_effect(Card c) {
  yang_zing::AddDeckRelay(c, id, POS_FACEUP_DEFENSE);
  yang_zing::AddOpponentsTurnSynchro(c);
  yang_zing::AddSynchroGift(c, gift);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_YANG_ZING}};
}

}  // namespace c30106950
