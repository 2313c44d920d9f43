// This card's name becomes 3643300 while it is in the Monster Zone or the Graveyard. While the
// Field Spell CARD_UMI applies, this card is unaffected by other monsters' effects. If this face-up
// card leaves the field because it was destroyed by battle, or by your opponent's card effect: you
// can add 1 Level 7 WATER monster from your Deck to your hand.
#include "card_script.h"

namespace c19801646 {

constexpr Passcode id = 19801646;
constexpr Passcode kName = 3643300;

static bool immcon(Effect e) {
  return Duel::IsEnvironment(CARD_UMI) && !e.GetHandler().IsStatus(STATUS_BATTLE_DESTROYED);
}

static bool immval(Effect e, Effect te) {
  return te.IsMonsterEffect() && te.GetOwner() != e.GetOwner();
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return (c.IsReason(REASON_BATTLE) ||
          (c.GetReasonPlayer() != call.tp && c.IsReason(REASON_EFFECT))) &&
         c.IsPreviousPosition(POS_FACEUP);
}

static bool thfilter(Card c) { return c.IsLevel(7) && c.IsAttribute(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(kName)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(immcon)
      .SetValue(immval)
      .Register();

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY | EFFECT_FLAG_PLAYER_TARGET)
      .SetCondition(thcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c19801646
