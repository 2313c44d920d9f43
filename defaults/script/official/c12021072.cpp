// Each time your opponent Normal, Flip or Special Summons, you gain 300 LP. While you have 10000 or
// more LP, monsters you control cannot be destroyed by battle.
#include "card_script.h"

namespace c12021072 {

constexpr Passcode id = 12021072;

static bool summoncon(const Call& call) {
  Player opponent = call.Opponent();
  return call.eg.IsExists([opponent](Card c) { return c.IsSummonPlayer(opponent); });
}

static bool flipcon(const Call& call) {
  Player opponent = call.Opponent();
  return call.eg.IsExists([opponent](Card c) { return c.IsControler(opponent); });
}

static void recop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Recover(call.tp, 300, REASON_EFFECT);
}

static bool indcon(Effect e) { return Duel::GetLP(e.GetHandlerPlayer()) >= 10000; }

static void initial_effect(Card c) {
  Activation(c).Register();
  Effect gain = Watcher(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
                    .SetProperty(EFFECT_FLAG_DELAY)
                    .SetCondition(summoncon)
                    .SetOperation(recop);
  gain.Register();
  gain.Clone().SetCode(EVENT_FLIP_SUMMON_SUCCESS).SetCondition(flipcon).Register();
  gain.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_INDESTRUCTABLE_BATTLE, Side::You)
      .SetCondition(indcon)
      .SetValue(1)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12021072
