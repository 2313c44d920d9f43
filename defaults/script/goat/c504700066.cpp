// Activate only while each player controls 2 or fewer monsters. While this card is face-up, each
// player can Normal Summon only twice, counting from its activation.
#include "card_script.h"

namespace c504700066 {

constexpr Passcode id = 504700066;

// The Normal Summons of each player that this card has counted: the labels of its counting effect.
static int tally(Effect counter, Player p) { return counter.GetLabel(p.Index()); }

static void set_tally(Effect counter, Player p, int value) {
  int first = p == PLAYER_0 ? value : counter.GetLabel(0);
  int second = p == PLAYER_1 ? value : counter.GetLabel(1);
  counter.SetLabel({first, second});
}

static bool condition(const Call& call) {
  set_tally(call.e.GetLabelObject<Effect>(), call.tp, 0);
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE, LOCATION_NONE) <= 2 &&
         Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) <= 2;
}

static bool twice_already(Effect e, Card, Player summoner) {
  return tally(e.GetLabelObject<Effect>(), summoner) >= 2;
}

static void count(const Call& call) { set_tally(call.e, call.rp, tally(call.e, call.rp) + 1); }

static void initial_effect(Card c) {
  Effect counter = Watcher(c, LOCATION_SZONE, EVENT_SUMMON)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                       .SetLabel({0, 0})
                       .SetOperation(count);
  Activation(c).SetCondition(condition).SetLabelObject(counter).Register();
  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SUMMON, Side::Both)
      .SetTarget(twice_already)
      .SetLabelObject(counter)
      .Register();
  counter.Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700066
