// Once per turn for you: until the end of this turn, your LIGHT Fiend monsters cannot be destroyed
// by battle, and you take half the battle damage. Once per turn by name, from your Graveyard: you
// can banish this card; Fusion Summon 1 Fiendsmith Fusion monster, using monsters on your field,
// including monster cards in your Spell & Trap Zone equipped to a Fiendsmith monster.
#include "families/fiendsmith.h"

namespace c26434972 {

constexpr Passcode id = 26434972;

static bool target(const Call& call) { return !Duel::HasFlagEffect(call.tp, id); }

static void activate(const Call& call) {
  if (Duel::HasFlagEffect(call.tp, id)) return;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  Card c = call.Handler();
  FieldEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return fiendsmith::IsLightFiend(m); })
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2));
  PlayerEffect(c, EFFECT_CHANGE_BATTLE_DAMAGE, Side::You)
      .SetDescription(aux::Stringid(id, 3))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(HALF_DAMAGE)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static Group equipped_monsters(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_STZONE).Where([](Card c) {
    Card holder = c.GetEquipTarget();
    return c.IsMonsterCard() && c.IsFaceup() && holder && fiendsmith::IsMember(holder);
  }));
}

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = fiendsmith::IsMember,
                                          .matfilter = Fusion::OnFieldMat(),
                                          .extrafil = equipped_monsters};
  return options;
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(Fusion::Summon(fusion_options()))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FIENDSMITH}};
}

}  // namespace c26434972
