// You can also Tribute this card from your Graveyard for a Ritual Summon. A Ritual monster
// summoned with this card as material is unaffected by Trap effects.
#include "card_script.h"

namespace c30492798 {

constexpr Passcode id = 30492798;

static bool extracon(Effect e) {
  return !Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), CARD_SPIRIT_ELIMINATION);
}

static bool matcon(const Call& call) { return call.r == REASON_RITUAL; }

static void matop(const Call& call) {
  for (Card monster : call.eg) {
    if (monster.GetFlagEffect(id) > 0) continue;
    Effect immunity = SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
                          .SetDescription(aux::SystemString(3103))
                          .SetProperty(EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_CLIENT_HINT)
                          .SetRange(LOCATION_MZONE)
                          .SetReset(RESET_EVENT | RESETS_STANDARD)
                          .SetValue([](Effect, Effect te) { return te.IsTrapEffect(); });
    monster.RegisterEffect(immunity, /*forced=*/true);
    monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_EXTRA_RITUAL_MATERIAL)
      .WhileIn(LOCATION_GRAVE)
      .SetCondition(extracon)
      .SetValue(1)
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(matcon)
      .SetOperation(matop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30492798
