// If only the opponent controls a monster: Special Summon 1 FIRE Beast, Beast-Warrior or Winged
// Beast from your Deck. Its effects are negated, and it is destroyed in the End Phase. You can
// activate only 1 card of this name per turn.
#include "card_script.h"

namespace c22993208 {

constexpr Passcode id = 22993208;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static bool filter(Card c) {
  return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACES_BEAST_BWARRIOR_WINGB);
}

// The flag says that the summoned monster stayed face-up; its field id, that it is still the one
// this copy summoned, and not the same card called again by another copy.
static bool descon(const Call& call) {
  Card beast = step::StillKept(call.e);
  if (beast && beast.HasFlagEffect(id)) return true;
  call.e.Reset();
  return false;
}

static void desop(const Call& call) {
  if (Card beast = step::StillKept(call.e)) Duel::Destroy(beast, REASON_EFFECT);
}

static void activate(const Call& call) {
  auto negate_and_doom = [tp = call.tp](Card source, Card beast) {
    for (EffectCode code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
      step::Give(source, beast, code, {}, RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_IGNORE_IMMUNE);
    }
    beast.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
    Effect doom = DuelWatcher(source, EVENT_PHASE + PHASE_END)
                      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                      .SetCountLimit(1)
                      .SetCondition(descon)
                      .SetOperation(desop);
    step::Keep(doom, beast).RegisterFor(tp);
  };
  step::SummonOneWith(call, Own(call.tp, LOCATION_DECK).Where(filter), negate_and_doom);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .Does(action::Summon(Yours(LOCATION_DECK, filter)))
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22993208
