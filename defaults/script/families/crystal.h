// What the Crystal cards share: Crystal Beasts that stay on the field as Continuous Spells, and the
// notice given when a card is placed so.
#pragma once

#include "card_script.h"

namespace crystal {

inline bool IsBeast(Card c) { return c.IsSetCard(SET_CRYSTAL_BEAST); }
inline bool IsFaceupBeast(Card c) { return c.IsFaceup() && IsBeast(c); }
inline bool IsAdvancedBeast(Card c) { return c.IsSetCard(SET_ADVANCED_CRYSTAL_BEAST); }
inline bool IsUltimate(Card c) { return c.IsSetCard(SET_ULTIMATE_CRYSTAL); }

// The event that a placement as a Continuous Spell is announced with.
inline constexpr EventCode kPlaced = EVENT_CUSTOM + CARD_CRYSTAL_TREE;

// Kept through being turned face-down, as long as the card stays on the field.
inline constexpr ResetFlags kWhileOnField = RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET);

// The card is treated as a Continuous Spell, until the reset.
inline void BecomeContinuousSpell(Card source, Card card, ResetFlags reset = kWhileOnField) {
  step::Give(source, card, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS, reset,
             EFFECT_FLAG_CANNOT_DISABLE);
}

// Tells the answering card that these cards were placed, by that effect for that player.
inline void AnnouncePlacement(const Group& placed, Effect placing, Player player) {
  Duel::RaiseEvent({.code = kPlaced,
                    .eg = placed,
                    .ep = PLAYER_0,
                    .ev = 0,
                    .re = placing,
                    .r = REASON_NONE,
                    .rp = player});
}

// "If this face-up card in the Monster Zone is destroyed, you can place it face-up in your Spell &
// Trap Zone as a Continuous Spell, instead of sending it to the Graveyard."
inline bool StaysOnDestruction(Effect e) {
  Card c = e.GetHandler();
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsReason(REASON_DESTROY);
}

inline void PlaceSelf(const Call& call) {
  Card c = call.Handler();
  BecomeContinuousSpell(c, c);
  AnnouncePlacement(c, call.e, call.tp);
}

inline void AddPlacementInsteadOfGrave(Card c) {
  SingleEffect(c, EFFECT_TO_GRAVE_REDIRECT_CB)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(StaysOnDestruction)
      .SetOperation(PlaceSelf)
      .Register();
}

// "While no Advanced Dark is on the field, send this card to the Graveyard."
inline void AddNeedsAdvancedDark(Card c) {
  SingleEffect(c, EFFECT_SELF_TOGRAVE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect) { return !Duel::IsEnvironment(CARD_ADVANCED_DARK); })
      .Register();
}

// Of EVENT_MOVE: a face-up Crystal Beast card of the player's has just come into one of the five
// Spell & Trap Zones from elsewhere.
inline bool WasPlacedFor(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return IsFaceupBeast(c) && c.IsLocation(LOCATION_SZONE) && c.GetSequence() < 5 &&
           !c.IsPreviousLocation(LOCATION_SZONE) && c.IsControler(tp);
  });
}

}  // namespace crystal
