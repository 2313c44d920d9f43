// Unaffected by your opponent's Spell effects. Gains 500 ATK for each card in your opponent's
// Monster Zone. When an opponent's monster declares an attack: you can have this card lose 1000
// DEF; Valkyrie monsters you control cannot be destroyed by battle this turn.
#include "card_script.h"

namespace c2204038 {

constexpr Passcode id = 2204038;

static bool immune(Effect e, Effect other) {
  return other.IsSpellEffect() && other.GetOwnerPlayer() != e.GetHandlerPlayer();
}

static int atkval(Effect, Card c) {
  return 500 * Duel::GetFieldGroupCount(c.GetControler(), LOCATION_NONE, LOCATION_MZONE);
}

static bool shieldcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return attacker && attacker.IsControler(call.Opponent()) && attacker.IsRelateToBattle();
}

static bool shieldtg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsDefenseAbove(1000);
  return true;
}

static void shieldop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || c.UpdateDefense(-1000) != -1000) return;
  FieldEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetDescription(aux::SystemString(3000))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card monster) { return monster.IsSetCard(SET_VALKYRIE); })
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immune).Register();
  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(shieldcon)
      .SetTarget(shieldtg)
      .SetOperation(shieldop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VALKYRIE}};
}

}  // namespace c2204038
