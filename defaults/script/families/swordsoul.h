// What the Swordsoul cards share: the Wyrm Tuner Token that keeps its creator to Synchro monsters
// from the Extra Deck while it stays on the field.
#pragma once

#include "card_script.h"

namespace swordsoul {

inline constexpr MonsterData kToken = {.code = TOKEN_SWORDSOUL,
                                       .setcode = SET_SWORDSOUL,
                                       .type = TYPES_TOKEN | TYPE_TUNER,
                                       .attack = 0,
                                       .defense = 0,
                                       .level = 4,
                                       .race = RACE_WYRM,
                                       .attribute = ATTRIBUTE_WATER};

inline bool CanMakeToken(Player tp) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kToken);
}

inline bool TokenTarget(const Call& call) {
  if (call.IsProbe()) return CanMakeToken(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

inline bool IsLocked(Effect, Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsType(TYPE_SYNCHRO);
}

// The lock and its marker stay with the Token, and keep binding its creator whoever controls it.
inline void TokenOperation(const Call& call) {
  if (CanMakeToken(call.tp)) {
    Card token = Duel::CreateToken(call.tp, kToken.code);
    if (Duel::SpecialSummonStep(token, call.tp)) {
      Effect lock = FieldEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
                        .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                        .SetAbsoluteRange(call.tp, Side::You)
                        .SetTarget(IsLocked)
                        .SetReset(RESET_EVENT | RESETS_STANDARD);
      token.RegisterEffect(lock, /*forced=*/true);
      Effect marker = aux::createContinuousLizardCheck(call.Handler(), LOCATION_MZONE, [](Card c) {
                        return !c.IsOriginalType(TYPE_SYNCHRO);
                      }).SetReset(RESET_EVENT | RESETS_STANDARD);
      token.RegisterEffect(marker, /*forced=*/true);
    }
  }
  Duel::SpecialSummonComplete();
}

inline Action MakeToken() {
  return {CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN, EFFECT_FLAG_NONE, TokenTarget, TokenOperation};
}

}  // namespace swordsoul
