// Special Summon 3 Tokens named TOKEN_HIPPO (Beast/EARTH/Level 1/ATK 0/DEF 0), which cannot be
// Tributed; while any is in a Monster Zone, you cannot Special Summon from the Extra Deck. This
// turn your opponent's monsters can attack only monsters named TOKEN_HIPPO.
#include "families/token_spells.h"

namespace c18027138 {

constexpr Passcode id = 18027138;
constexpr MonsterData kHippo = {
    .code = id + 1, .level = 1, .race = RACE_BEAST, .attribute = ATTRIBUTE_EARTH};

static bool can_make(Player tp) {
  return !step::IsOneAtATime(tp) && Duel::GetLocationCount(tp, LOCATION_MZONE) > 2 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kHippo);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return can_make(call.tp);
  token_spells::DeclareTokens(call, 3);
  return true;
}

static void activate(const Call& call) {
  if (can_make(call.tp)) token_spells::SummonHippos(call, id, 3);
  token_spells::OnlyHipposAreTargets(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {TOKEN_HIPPO}};
}

}  // namespace c18027138
