// In each of your Standby Phases: Special Summon 1 Token in Attack Position. You cannot Normal
// Summon or Flip Summon, nor Special Summon anything but that Token.
#include "card_script.h"

namespace c21770260 {

// A forced Standby Phase trigger and two standing summon bans all work from the Spell & Trap Zone.
// The trigger's target only declares the Token, while operation decides whether it can be made.
constexpr Passcode id = 21770260;

// These values feed the summon check in operation; MakeTokens receives only the code, so editing
// stats here does not change the Token made.
constexpr MonsterData kToken = {.code = TOKEN_SLIME,
                                .setcode = Archetype{0x54b},
                                .type = TYPES_TOKEN,
                                .attack = 500,
                                .defense = 500,
                                .level = 1,
                                .race = RACE_AQUA,
                                .attribute = ATTRIBUTE_WATER};

static bool condition(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool target(const Call& call) {
  // The probe passes even with no free Monster Zone, and operation then ends without a Token.
  if (call.IsProbe()) return true;
  step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call) || !step::HasRoom(call.tp) ||
      !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken)) {
    return;
  }
  step::MakeTokens(call.tp, TOKEN_SLIME, 1, {.position = POS_FACEUP_ATTACK});
}

static void initial_effect(Card c) {
  Activation(c).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();

  // The ban covers this card's own summon too, so the filter must spare TOKEN_SLIME or the trigger
  // would block itself.
  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget([](Effect, Card monster) { return !monster.IsCode(TOKEN_SLIME); })
      .Register();

  // Flip Summons have their own effect code, hence the clone.
  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SUMMON, Side::You)
      .RegisterWithClones({EFFECT_CANNOT_FLIP_SUMMON});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_SLIME}};
}

}  // namespace c21770260
