// 1 DARK Tuner + 1 Beast non-Tuner. While this card attacks, the opponent cannot activate Spell or
// Trap Cards. When an opponent's monster declares an attack: send 1 monster from your hand or field
// to the Graveyard and target the attacker; negate the attack.
#include "card_script.h"

namespace c22858242 {

constexpr Passcode id = 22858242;

// This card is the current attacker; back on the field after it left, it is a new card and none,
// and taken by the opponent of the player it attacked for, its attack is over.
static bool attacks(Effect e) {
  Card attacker = step::BattlingAttacker();
  return attacker == e.GetHandler() && attacker.IsControler(Duel::GetTurnPlayer());
}

static bool condition(const Call& call) { return call.eg.GetFirst().IsControler(call.Opponent()); }

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfAttribute(ATTRIBUTE_DARK),
                            .others = Synchro::NonTuner(material::OfRace(RACE_BEAST)),
                            .max_others = 1});
  c.EnableReviveLimit();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(attacks)
      .SetValue([](Effect, Effect re) { return re.IsHasType(EFFECT_TYPE_ACTIVATE); })
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND | LOCATION_MZONE, &Card::IsMonster)))
      .SetTarget([](const Call& call) { return step::TargetAttacker(call); })
      .SetOperation([](const Call&) { Duel::NegateAttack(); })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22858242
