// 3 monsters, including a Token. When this card destroys an opponent's monster by battle: Special
// Summon 1 Token in Defense Position.
#include "card_script.h"

namespace c22953211 {

// Sets up a three-material Link monster whose optional trigger makes a token after a battle;
// target and operation both test kToken, first to offer the effect, then at resolution.
constexpr Passcode id = 22953211;
// The code follows from id, 22953211 + 1 = 22953212, and Load lists the same value.
constexpr MonsterData kToken = {.code = id + 1,
                                .attack = 2000,
                                .defense = 2000,
                                .level = 4,
                                .race = RACE_MACHINE,
                                .attribute = ATTRIBUTE_WIND};

static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanMakeTokens(call.tp, kToken);
  step::DeclareTokens(1);
  return true;
}

static void operation(const Call& call) {
  // The chain may have filled the last free zone since activation, so the check is repeated.
  if (!step::CanMakeTokens(call.tp, kToken)) return;
  // Only the code is passed here; the stats in kToken serve the two checks.
  step::MakeTokens(call.tp, kToken.code, 1, {.position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  Link::AddProcedure(
      c, {.min = 3, .max = 3, .check = material::Including(material::OfType(TYPE_TOKEN))});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCondition(aux::bdocon)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c22953211
