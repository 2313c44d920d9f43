// What the Evil Eye cards share: the key card that must be equipped to their monsters, and the duty
// that each monster's quick effect leaves for the next Standby Phase.
#pragma once

#include "card_script.h"

namespace evil_eye {

inline bool IsEvilEye(Card c) { return c.IsSetCard(SET_EVIL_EYE); }

// The key card is equipped to this monster.
inline bool HasSelene(Card c) {
  return c.GetEquipGroup().IsExists([](Card e) { return e.IsCode(CARD_EVIL_EYE_SELENE); });
}
inline bool SeleneEquipped(Effect e) { return HasSelene(e.GetHandler()); }

// Leaves the card a duty for the next Standby Phase, of either player: marked during a Standby
// Phase, it waits for the one of the next turn. The first Standby Phase that is played after the
// mark uses the duty up, whether or not the trigger could act there; a skipped one hands it on.
inline void OweNextStandby(Card c, Passcode id) {
  constexpr ResetFlags kReset =
      RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_PLAYED;
  if (Duel::IsPhase(PHASE_STANDBY)) {
    c.RegisterFlagEffect(
        id, kReset,
        {.property = EFFECT_FLAG_OATH, .reset_count = 2, .label = Duel::GetTurnCount()});
  } else {
    c.RegisterFlagEffect(id, kReset, {.property = EFFECT_FLAG_OATH});
  }
}

// The condition of the duty's forced trigger.
inline Callback DutyDue(Passcode id) {
  return [id](const Call& call) {
    std::optional<int> label = call.Handler().GetFlagEffectLabel(id);
    return label.has_value() && *label != Duel::GetTurnCount();
  };
}

// The duty's forced trigger, at the Standby Phase, once per turn for each copy.
inline Effect Duty(Card c, Passcode id, StringId description, Category category) {
  return ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(description)
      .SetCategory(category)
      .SetCountLimit(1)
      .SetCondition(DutyDue(id));
}

}  // namespace evil_eye
