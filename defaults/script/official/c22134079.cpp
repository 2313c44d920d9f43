// If this card is flipped face-up: you can target 1 card in your opponent's Graveyard; place it on
// the bottom of the Deck. If this card, after being flipped face-up, is sent to the Graveyard: you
// can target 1 Necrovalley card in your Graveyard; add it to your hand. Unaffected by the seal on
// the Graveyard.
#include "families/gravekeepers.h"

namespace c22134079 {

constexpr Passcode id = 22134079;
// The mark of a flip lasts into the Graveyard, but not through a turn face-down, a new arrival on
// the field, or a move to any other place.
constexpr ResetFlags kFlipMarkReset =
    RESET_EVENT | ((RESETS_STANDARD | RESET_OVERLAY) & ~(RESET_LEAVE | RESET_TOGRAVE));

static void tdop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) {
    Duel::SendtoDeck(tc, SEQ_DECKBOTTOM, REASON_EFFECT);
  }
}

static void mark_flip(const Call& call) { call.Handler().RegisterFlagEffect(id, kFlipMarkReset); }

static bool thcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool valley(Card c) { return c.IsSetCard(SET_NECROVALLEY); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_FLIP)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .Does(action::ShuffleTargetIntoDeck(Theirs(LOCATION_GRAVE, &Card::IsAbleToDeck)))
      .SetOperation(tdop)
      .Register();

  Watcher(c, EVENT_FLIP).SetProperty(EFFECT_FLAG_CANNOT_DISABLE).SetOperation(mark_flip).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, valley)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .Register();

  gravekeepers::AddSealImmunity(c);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NECROVALLEY}};
}

}  // namespace c22134079
