// Once per turn, when you Normal or Special Summon a Cyberse monster (except this card): you can
// Special Summon 1 Level 1 Cyberse Token (LIGHT, 0 ATK, 0 DEF).
#include "card_script.h"

namespace c23331400 {

constexpr Passcode id = 23331400;
constexpr Passcode kToken = id + 1;
constexpr MonsterData kTokenData = {
    .code = kToken, .level = 1, .race = RACE_CYBERSE, .attribute = ATTRIBUTE_LIGHT};

static bool spcon(const Call& call) {
  return call.eg.IsExists([&call](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_CYBERSE) && c.IsControler(call.tp);
  }) && !call.eg.IsContains(call.Handler());
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanMakeTokens(call.tp, kTokenData);
  step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

static void spop(const Call& call) {
  if (step::CanMakeTokens(call.tp, kTokenData)) step::MakeTokens(call.tp, kToken);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c23331400
