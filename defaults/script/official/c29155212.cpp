// While "62121" is face-up on the field, this card gains 100 ATK and DEF. During your Standby
// Phase, while "62121" is face-up on the field: this card gains a further 100 ATK and DEF (up to
// five times).
#include "card_script.h"

namespace c29155212 {

constexpr Passcode id = 29155212;
constexpr Passcode kPartner = 62121;

static bool partner_shown() {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_ONFIELD).Where(aux::FaceupFilter([](Card c) { return c.IsCode(kPartner); })));
}

static int gain(Effect e) {
  int steps = e.GetHandler().GetFlagEffect(id);
  return partner_shown() ? 100 + 100 * steps : 100 * steps;
}

static bool condition(const Call& call) {
  return Duel::GetTurnPlayer() == call.tp && call.Handler().GetFlagEffect(id) <= 4 &&
         partner_shown();
}

// A flag that its reset ends when the card is turned face-down is not put on a face-down card.
static void operation(const Call& call) {
  if (Card c = step::FaceupSelf(call))
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue(gain)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c29155212
