// Cannot be Special Summoned, except by an effect that ignores summoning conditions. Cannot be
// destroyed by battle. After the first attack declaration of each turn, no other monster your
// opponent controls can declare an attack for the rest of that turn. If this card destroys an
// opponent's monster by battle and sends it to the Graveyard: you can draw 1 card.
#include "families/hero.h"

namespace c22093873 {

constexpr Passcode id = 22093873;

static bool lockcon(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static bool locked(Effect e, Card c) { return c.GetFieldID() != e.GetLabel(); }

static void record_first(const Call& call) {
  Card c = call.Handler();
  if (c.HasFlagEffect(id)) return;
  int first = call.eg.GetFirst().GetFieldID();
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  call.e.GetLabelObject<Effect>().SetLabel(first);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  Effect lock = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE)
                    .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                    .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                    .SetCondition(lockcon)
                    .SetTarget(locked)
                    .Register();
  Watcher(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(lock)
      .SetOperation(record_first)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::bdogcon)
      .Does(action::Draw(1))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22093873
