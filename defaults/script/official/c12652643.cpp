// CARD_ANCIENT_GEAR_GOLEM + 2 Ancient Gear monsters. Must be Fusion Summoned. Inflicts piercing
// battle damage. While this card attacks, the opponent cannot activate Spell or Trap cards. If this
// card is destroyed: you can target 1 CARD_ANCIENT_GEAR_GOLEM in your Graveyard; Special Summon it,
// ignoring its summoning conditions.
#include "families/ancient_gear.h"

namespace c12652643 {

constexpr Passcode id = 12652643;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool is_golem(Card c) { return c.IsCode(CARD_ANCIENT_GEAR_GOLEM); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c,
                      {{CARD_ANCIENT_GEAR_GOLEM, 1}, {material::OfArchetype(SET_ANCIENT_GEAR), 2}});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();

  ancient_gear::AddAttackLock(c, ancient_gear::IsSpellTrapCard);

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, is_golem), kIgnoringConditions,
                                 action::Declared::kActivatingPlayer))
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ANCIENT_GEAR_GOLEM},
          .listed_series = {SET_ANCIENT_GEAR},
          .material_setcode = {SET_ANCIENT_GEAR}};
}

}  // namespace c12652643
