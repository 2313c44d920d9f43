// When this card inflicts battle damage to your opponent: you can draw 1 card. At the end of the
// Battle Phase, if this card attacked: change it to Defense Position; it cannot change its
// battle position until the End Phase of your next turn.
#include "card_script.h"
#include "families/battle_damage_dealers.h"

namespace c18960169 {

constexpr Passcode id = 18960169;

static bool poscon(const Call& call) { return call.Handler().GetAttackedCount() > 0; }

static void posop(const Call& call) {
  Card c = call.Handler();
  if (c.IsAttackPos()) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
  Effect lock = SingleEffect(c, EFFECT_CANNOT_CHANGE_POSITION)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_COPY_INHERIT)
                    .SetReset(RESETS_STANDARD_PHASE_END, 3);
  c.RegisterEffect(lock);
}

static void initial_effect(Card c) {
  battle_damage_dealers::DamageTrigger(c, /*forced=*/false, id)
      .SetCondition(battle_damage_dealers::OpponentTook)
      .Does(action::Draw(1))
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetCountLimit(1)
      .SetCondition(poscon)
      .SetOperation(posop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18960169
