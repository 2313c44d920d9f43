// Cannot be used as Synchro Material with a Level 4 monster, nor for the Synchro Summon of a
// monster that is not a Dragon. If this card is Normal Summoned: you can target 1 monster with 500
// or less ATK in your Graveyard; Special Summon it in Attack Position, with its effects negated.
#include "card_script.h"
#include "families/summon_revivers.h"

namespace c14943837 {

constexpr Passcode id = 14943837;
constexpr EffectFlag kRule = EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE;

static bool other_material(Effect, Card other) { return other.GetLevel() != 4; }

static bool not_for(Effect, Card synchro) { return synchro && !synchro.IsRace(RACE_DRAGON); }

static bool spfilter(Card c) { return c.IsAttackBelow(500); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SYNCHRO_MAT_RESTRICTION)
      .SetProperty(kRule)
      .SetValue(other_material)
      .Register();
  SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
      .SetProperty(kRule)
      .SetValue(not_for)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(summon_revivers::ReviveNegated(
          spfilter, {.position = POS_FACEUP_ATTACK, .tested = POS_FACEUP_ATTACK, .forced = true}))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14943837
