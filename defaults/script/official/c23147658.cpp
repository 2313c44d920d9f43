// If this card is destroyed by battle, or sent to the Graveyard by a card effect, once per turn by
// name: you can add the Fusion Spell that it names, or 1 card that mentions that Spell, from your
// Deck to your hand, except a copy of this card. In each of your End Phases: this card loses 600
// ATK.
#include "card_script.h"

namespace c23147658 {

constexpr Passcode id = 23147658;

static bool thfilter(Card c) {
  return !c.IsCode(id) && (c.IsCode(CARD_FOSSIL_FUSION) || c.ListsCode(CARD_FOSSIL_FUSION));
}

static void atkop(const Call& call) {
  // Turned face-down before it resolves, it would keep the loss once flipped: it loses nothing.
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, -600, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  Effect search = OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetProperty(EFFECT_FLAG_DELAY)
                      .SetCountLimit(1, id)
                      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
                      .Register();
  search.Clone()
      .SetCode(EVENT_TO_GRAVE)
      .SetCondition([](const Call& call) { return call.Handler().IsReason(REASON_EFFECT); })
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return Duel::IsTurnPlayer(call.tp); })
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {id, CARD_FOSSIL_FUSION}};
}

}  // namespace c23147658
