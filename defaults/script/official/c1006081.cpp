// If this card is Normal or Special Summoned: you can target 1 face-up Junk monster on the field;
// increase or reduce its Level by 1. You can use this effect of this card's name only once per
// turn.
#include "families/synchron.h"

namespace c1006081 {

constexpr Passcode id = 1006081;

static Query junks() {
  return Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.HasLevel() && c.IsSetCard(SET_JUNK);
  });
}

static bool lvtg(const Call& call) {
  if (call.chkc) return junks().Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, junks());
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, junks()).GetFirst();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_EFFECT);
  int option = tc.IsLevel(1)
                   ? Duel::SelectOption(call.tp, {aux::Stringid(id, 1)})
                   : Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
  call.e.SetLabel(option);
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, call.e.GetLabel() == 0 ? 1 : -1,
             RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_JUNK}}; }

}  // namespace c1006081
