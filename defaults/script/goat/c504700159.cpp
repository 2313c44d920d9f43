// When this card is Normal, Special or Flip Summoned: target 1 face-up monster; it loses 800 ATK.
#include "card_script.h"

namespace c504700159 {

constexpr Passcode id = 504700159;

static bool atktg(const Call& call) {
  // This card is not excluded, so it has to target itself when it is the only face-up monster.
  Query faceup = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.chkc) return faceup.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(faceup);
  step::Target(call.tp, HINTMSG_FACEUP, faceup);
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  // The loss stays on the target until a standard reset, such as leaving the field or being turned
  // face-down. Two of these on one monster add up to -1600.
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -800, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700159
