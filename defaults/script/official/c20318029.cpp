// You can discard this card, then target 1 face-up Thunder monster you control; it gains 500 ATK.
// If this card is banished, or sent from the field to the Graveyard: you can add 1 card of this
// card's name from your Deck to your hand. You can use only 1 effect of this card's name per turn,
// and only once that turn.
#include "families/thunder_dragon.h"

namespace c20318029 {

constexpr Passcode id = 20318029;

static bool thunder(Card c) { return c.IsFaceup() && thunder_dragon::IsThunder(c); }

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) tc.UpdateAttack(500, RESET_NONE, call.Handler());
}

static bool same_name(Card c) { return c.IsCode(id); }

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_ATKCHANGE, HINTMSG_FACEUP,
                                      Own(call.tp, LOCATION_MZONE).Where(thunder));
      })
      .SetOperation(atkop)
      .Register();

  thunder_dragon::RegisterLeaveTriggers(OptionalTrigger(c, EVENT_REMOVE)
                                            .SetDescription(aux::Stringid(id, 1))
                                            .SetCountLimit(1, id)
                                            .Does(action::Search(Yours(LOCATION_DECK, same_name)))
                                            .SetCategory(CATEGORY_TOHAND));
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c20318029
