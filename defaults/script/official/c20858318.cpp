// If you control all five of the named monsters: this turn the monsters you now control can attack
// directly, and each such attack inflicts 400 battle damage.
#include "card_script.h"

namespace c20858318 {

// Activation looks for each code in kTeam, then targets the player's whole monster zone.
// Resolution flags those targets and registers two effects for the player that last until the End
// Phase. Both effects read the flag, so a monster arriving later gains nothing.
constexpr Passcode id = 20858318;
constexpr Passcode kTeam[] = {76922029, 6967870, 61587183, 48768179, 74153887};

static bool condition(const Call& call) {
  Query faceup = Own(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  for (Passcode member : kTeam) {
    // Each code gets its own search, so two copies of one member cannot make up for a missing one.
    if (!Duel::IsExistingMatchingCard(faceup.Where([member](Card c) { return c.IsCode(member); })))
      return false;
  }
  return true;
}

static bool target(const Call& call) {
  if (!call.IsProbe()) Duel::SetTargetCard(Duel::GetFieldGroup(call.tp, LOCATION_MZONE));
  return true;
}

// No attack target means a direct attack; when a flagged monster battles another monster, the 400
// does not apply.
static bool damcon() {
  Card attacker = Duel::GetAttacker();
  return attacker && attacker.HasFlagEffect(id) && !Duel::GetAttackTarget();
}

static void activate(const Call& call) {
  for (Card monster : Duel::GetTargetCards(call.e))
    monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  FieldEffect(call.Handler(), EFFECT_DIRECT_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return monster.HasFlagEffect(id); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  PlayerEffect(call.Handler(), EFFECT_CHANGE_BATTLE_DAMAGE, Side::Opponent)
      .SetCondition(damcon)
      .SetValue(400)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetTarget(target).SetOperation(activate).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {std::begin(kTeam), std::end(kTeam)}};
}

}  // namespace c20858318
