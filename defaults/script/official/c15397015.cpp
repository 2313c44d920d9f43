// Cannot be Normal or Special Summoned if you control a monster. In each turn, each player can
// activate only as many monster effects as there are card types (Ritual, Fusion, Synchro, Xyz,
// Pendulum, Link) among the monsters on the field. A negated activation does not count.
#include "card_script.h"

namespace c15397015 {

constexpr Passcode id = 15397015;

constexpr CardType kCountedTypes =
    TYPE_FUSION | TYPE_RITUAL | TYPE_SYNCHRO | TYPE_XYZ | TYPE_PENDULUM | TYPE_LINK;

static bool controls_monster(Player player) {
  return Duel::GetFieldGroupCount(player, LOCATION_MZONE) > 0;
}

static bool cfilter(Card c) { return c.IsFaceup() && c.IsType(kCountedTypes); }

// Each combination of the types, such as Fusion with Pendulum, is a type of its own.
static int type_count() {
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(cfilter));
  return monsters.GetClassCount([](Card c) { return c.GetType() & kCountedTypes; });
}

static void count_activation(Card c, Passcode flag) {
  c.RegisterFlagEffect(flag, RESETS_STANDARD_DISABLE_PHASE_END | RESET_CONTROL);
}

static void uncount_activation(Card c, Passcode flag) {
  int remaining = c.GetFlagEffect(flag) - 1;
  c.ResetFlagEffect(flag);
  for (int i = 0; i < remaining; ++i) count_activation(c, flag);
}

// The card bears one `flag` for each monster effect that this side has activated.
static void limit_activations(Card c, Side side, Passcode flag) {
  auto counted = [side](const Call& call) {
    return (call.ep == call.tp) == (side == Side::You) && call.re.IsMonsterEffect();
  };
  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetCondition(counted)
      .SetOperation([flag](const Call& call) { count_activation(call.Handler(), flag); })
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_NEGATED)
      .SetCondition(counted)
      .SetOperation([flag](const Call& call) { uncount_activation(call.Handler(), flag); })
      .Register();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, side)
      .SetCondition([flag](Effect e) { return e.GetHandler().GetFlagEffect(flag) >= type_count(); })
      .SetValue([](Effect, Effect re) { return re.IsMonsterEffect(); })
      .Register();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_SUMMON)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition([](Effect e) { return controls_monster(e.GetHandlerPlayer()); })
      .Register();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue([](Effect, Effect, Player sp) { return !controls_monster(sp); })
      .Register();

  limit_activations(c, Side::You, id);
  limit_activations(c, Side::Opponent, id + 1);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15397015
