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

// Leaves the card a duty for the next Standby Phase: marked during a Standby Phase, it waits for
// the one of the next turn. A skipped Standby Phase never starts and so does not wear the duty out:
// the flag lasts while the card stays on the field face-up, and learns its end once the next
// Standby Phase starts.
inline void OweNextStandby(Card c, Passcode id) {
  constexpr ResetFlags kWhileOnField = RESET_EVENT | RESETS_STANDARD;
  const int turn = Duel::IsPhase(PHASE_STANDBY) ? Duel::GetTurnCount() : 0;
  c.RegisterFlagEffect(id, kWhileOnField, {.property = EFFECT_FLAG_OATH, .label = turn});
  Watcher(c, LOCATION_MZONE, EVENT_PHASE_START + PHASE_STANDBY)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetReset(kWhileOnField)
      .SetOperation([id](const Call& start) {
        Card card = start.Handler();
        start.e.Reset();
        std::optional<int> label = card.GetFlagEffectLabel(id);
        if (!label) return;
        card.ResetFlagEffect(id);
        card.RegisterFlagEffect(id, kWhileOnField | RESET_PHASE | PHASE_STANDBY,
                                {.property = EFFECT_FLAG_OATH, .label = *label});
      })
      .Register();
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
