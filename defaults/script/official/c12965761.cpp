// Union, for the monster that it names. While equipped as a Union, each time the equipped monster
// destroys a monster by battle: Special Summon a token (Plant, EARTH, Level 1, 800 ATK and DEF).
#include "card_script.h"

namespace c12965761 {

constexpr Passcode id = 12965761;
constexpr Passcode kCarrier = 46571052;
constexpr MonsterData kToken = {.code = id + 1,
                                .attack = 800,
                                .defense = 800,
                                .level = 1,
                                .race = RACE_PLANT,
                                .attribute = ATTRIBUTE_EARTH};

static bool spcon(const Call& call) {
  return aux::IsUnionState(call.e) && call.eg.GetFirst() == call.Handler().GetEquipTarget();
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

static void spop(const Call& call) {
  if (step::CanMakeTokens(call.tp, kToken)) step::MakeTokens(call.tp, kToken.code);
}

static void initial_effect(Card c) {
  aux::AddUnionProcedure(c, [](Card monster) { return monster.IsCode(kCarrier); },
                         {.own_descriptions = true});

  ForcedTrigger(c, LOCATION_SZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code, kCarrier}};
}

}  // namespace c12965761
