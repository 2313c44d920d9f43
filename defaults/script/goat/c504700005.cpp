// Once per turn, if a face-up Fairy monster you control is destroyed while you control a face-up
// copy of the named monster: the ATK of each face-up copy of it you control becomes 3000 until the
// end of this turn.
#include "families/goat_battle_watchers.h"

namespace c504700005 {

constexpr Passcode id = 504700005;
constexpr Passcode kNamed = 27288416;

static bool KeepsTheNamed(Player player) {
  return Duel::IsExistingMatchingCard(
      Own(player, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsCode(kNamed); }));
}

static bool otherwisecon(const Call& call) {
  if (call.Handler().GetFlagEffect(id) > 0) return false;
  Player tp = call.tp;
  return goat_battle_watchers::OneDestroyedOtherwise(
             call.eg, [tp](Card c) { return c.IsPreviousControler(tp) && c.IsRace(RACE_FAIRY); }) &&
         KeepsTheNamed(tp);
}

static bool battlecon(const Call& call) {
  if (call.Handler().GetFlagEffect(id) > 0) return false;
  Player tp = call.tp;
  return goat_battle_watchers::AFighterDestroyed(
             [tp](Card c) { return c.IsControler(tp) && c.IsRace(RACE_FAIRY); }) &&
         KeepsTheNamed(tp);
}

static void flagop(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_END);
}

static bool atkcon(Effect e) { return e.GetHandler().GetFlagEffect(id) > 0; }

static bool atktg(Effect, Card c) { return c.IsFaceup() && c.IsCode(kNamed); }

static void initial_effect(Card c) {
  Activation(c).Register();
  Watcher(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetCondition(otherwisecon)
      .SetOperation(flagop)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_BATTLED).SetCondition(battlecon).SetOperation(flagop).Register();
  FieldEffect(c, LOCATION_SZONE, EFFECT_SET_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetValue(3000)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c504700005
