// 1 named Spellcaster + 1 DARK monster
// Each player can activate only 1 monster effect each turn while this card is on the field. Once a
// monster has declared an attack this turn, no other monster can declare an attack.
#include "card_script.h"

namespace c13529466 {

constexpr Passcode id = 13529466;
constexpr Passcode kSpellcaster = 86120751;
constexpr Passcode kControllerUsed = id, kOpponentUsed = id + 1, kAttacked = id + 2;

constexpr ResetFlags kTurnUnlessNegated =
    RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_CONTROL | RESET_PHASE | PHASE_END;

static bool monster_effect(Effect, Effect re) { return re.IsMonsterEffect(); }

// The watcher of one player's monster effects, and the lock that follows the first of them.
static void AddOneMonsterEffect(Card c, Passcode flag, bool controller) {
  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetCondition([controller](const Call& call) {
        Player user = controller ? call.tp : call.Opponent();
        return call.rp == user && call.re.IsMonsterEffect();
      })
      .SetOperation(
          [flag](const Call& call) { call.Handler().RegisterFlagEffect(flag, kTurnUnlessNegated); })
      .Register();
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, controller ? Side::You : Side::Opponent)
      .SetCondition([flag](Effect e) { return e.GetHandler().HasFlagEffect(flag); })
      .SetValue(monster_effect)
      .Register();
}

static bool not_first_attacker(Effect e, Card c) { return c.GetFieldID() != e.GetLabel(); }

static void record_attacker(const Call& call) {
  Card c = call.Handler();
  if (c.HasFlagEffect(kAttacked)) return;
  int attacker = call.eg.GetFirst().GetFieldID();
  c.RegisterFlagEffect(kAttacked, RESETS_STANDARD_PHASE_END);
  call.e.GetLabelObject<Effect>().SetLabel(attacker);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kSpellcaster, material::OfAttribute(ATTRIBUTE_DARK)});

  AddOneMonsterEffect(c, kControllerUsed, true);
  AddOneMonsterEffect(c, kOpponentUsed, false);

  Effect lock = MonstersEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK_ANNOUNCE, Side::Both)
                    .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                    .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(kAttacked); })
                    .SetTarget(not_first_attacker)
                    .Register();
  Watcher(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(lock)
      .SetOperation(record_attacker)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13529466
