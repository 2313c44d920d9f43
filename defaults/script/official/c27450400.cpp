// If this card is Normal Summoned: you can Special Summon Tokens (Machine/EARTH/Level 1/ATK 0/DEF
// 0), up to the number of monsters your opponent controls.
#include "card_script.h"
#include "families/summon_tokens.h"

namespace c27450400 {

// Offers Tokens when this card is Normal Summoned. target decides whether the trigger may be used,
// and operation works out the limit afresh on resolution, because the zones and the opposing
// monsters may have changed since.
constexpr Passcode id = 27450400;
constexpr MonsterData kToken = {
    .code = id + 1, .level = 1, .race = RACE_MACHINE, .attribute = ATTRIBUTE_EARTH};

static bool target(const Call& call) {
  if (call.IsProbe() && Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) == 0) {
    return false;
  }
  return summon_tokens::TokenTarget(call, kToken);
}

static void operation(const Call& call) {
  // The smaller count wins: 3 free zones against 2 opposing monsters gives 2, and no zone or no
  // opposing monster ends it below. When IsOneAtATime holds, that limit drops to 1.
  int most = std::min(Duel::GetLocationCount(call.tp, LOCATION_MZONE),
                      Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE));
  if (most <= 0) return;
  if (step::IsOneAtATime(call.tp)) most = 1;
  if (!Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken)) return;
  summon_tokens::MakeAsked(call.tp, kToken.code, most, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c27450400
