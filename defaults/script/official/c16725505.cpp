// If this card is Normal or Special Summoned: you can target 1 face-up Speedroid monster you
// control, except a card of this name, and declare a Level from 1 to 6; it becomes that Level
// until the end of this turn.
#include "families/speedroid.h"

namespace c16725505 {

constexpr Passcode id = 16725505;

static bool lvfilter(Card c) {
  return c.IsFaceup() && speedroid::Is(c) && c.HasLevel() && !c.IsCode(id);
}

static bool lvtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(lvfilter);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, monsters).GetFirst();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  Duel::SetTargetParam(Duel::AnnounceLevel(call.tp, 1, 6, {tc.GetLevel()}));
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_LEVEL, Duel::GetChainInfo(0).target_param,
             RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SPEEDROID}};
}

}  // namespace c16725505
