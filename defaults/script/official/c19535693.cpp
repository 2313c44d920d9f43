// You can pay 600 Life Points; add 1 Punk monster from your Deck to your hand, except a card of
// this name. You can only use this effect of this card's name once per turn. If this card is sent
// to the Graveyard: you can target 1 face-up Punk monster you control; it gains 600 ATK. You can
// only use this effect of this card's name once per turn.
#include "families/punk.h"

namespace c19535693 {

constexpr Passcode id = 19535693;

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_ATKDEF, punk::FaceupPunks(call.tp));
}

static void atkop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 600);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::PayLP(600))
      .Does(action::Search(
          Yours(LOCATION_DECK,
                [](Card card) { return card.IsMonster() && punk::Is(card) && !card.IsCode(id); })))
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PUNK}}; }

}  // namespace c19535693
