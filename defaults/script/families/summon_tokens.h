// Shared by the monsters that make Tokens of their own when they are summoned or destroyed.
#pragma once

#include "card_script.h"

namespace summon_tokens {

// A free Monster Zone, and leave to Special Summon a monster such as the Token.
inline bool CanMakeOne(Player tp, const MonsterData& token) {
  return step::HasRoom(tp) && Duel::IsPlayerCanSpecialSummonMonster(tp, token);
}

// A whole target function for a Token summon; several Tokens are declared as one.
inline bool TokenTarget(const Call& call, const MonsterData& token) {
  if (call.IsProbe()) return CanMakeOne(call.tp, token);
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

// Summons up to `most` of the Token together, asking the question before each after the first.
inline void MakeAsked(Player tp, Passcode token, int most, StringId question) {
  for (int made = 0; made < most; ++made) {
    if (made > 0 && !Duel::SelectYesNo(tp, question)) break;
    Duel::SpecialSummonStep(Duel::CreateToken(tp, token), tp);
  }
  Duel::SpecialSummonComplete();
}

}  // namespace summon_tokens
