// If a face-up Fairy monster you control is destroyed while you control a face-up 27288416, every
// face-up 27288416 you control has 3000 ATK until the end of this turn.
#include "card_script.h"

namespace c1965724 {

constexpr Passcode id = 1965724;
constexpr Passcode kFairy = 27288416;

static bool is_named(Card c) { return c.IsFaceup() && c.IsCode(kFairy); }

static bool flagcon(const Call& call) {
  Card c = call.Handler();
  if (c.HasFlagEffect(id)) return false;
  Player tp = call.tp;
  bool fairy = call.eg.IsExists([tp](Card d) {
    return d.IsPreviousRaceOnField(RACE_FAIRY) && d.IsPreviousLocation(LOCATION_MZONE) &&
           d.IsPreviousPosition(POS_FACEUP) && d.IsPreviousControler(tp);
  });
  return fairy && Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(is_named));
}

static void flagop(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool atkcon(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static void initial_effect(Card c) {
  Activation(c).Register();
  Watcher(c, LOCATION_SZONE, EVENT_DESTROYED).SetCondition(flagcon).SetOperation(flagop).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_SET_ATTACK, Side::You, is_named)
      .SetCondition(atkcon)
      .SetValue(3000)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kFairy}}; }

}  // namespace c1965724
