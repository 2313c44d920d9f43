// What the Ojama cards share: the activation that fills the opponent's field with Ojama Tokens,
// which cannot be Tributed for a Tribute Summon and cost their controller 300 Life Points when they
// are destroyed.
#pragma once

#include "card_script.h"

namespace ojama {

// Every Ojama Token is summoned as this one.
constexpr MonsterData kToken = {.code = TOKEN_OJAMA,
                                .setcode = SET_OJAMA,
                                .attack = 0,
                                .defense = 1000,
                                .level = 2,
                                .race = RACE_BEAST,
                                .attribute = ATTRIBUTE_LIGHT};

inline bool CanSummonTokens(const Call& call, int count) {
  return !step::IsOneAtATime(call.tp) &&
         Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE, {.user = call.tp}) >= count &&
         Duel::IsPlayerCanSpecialSummonMonster(
             call.tp, kToken, {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE});
}

inline void DamageIfDestroyed(const Call& call) {
  Card token = call.Handler();
  if (token.IsReason(REASON_DESTROY)) {
    Duel::Damage(token.GetPreviousControler(), 300, REASON_EFFECT);
  }
  call.e.Reset();
}

inline void MarkToken(Card source, Card token) {
  Effect unreleasable = SingleEffect(source, EFFECT_UNRELEASABLE_SUM)
                            .SetDescription(aux::SystemString(3304))
                            .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                            .SetValue(1)
                            .SetReset(RESET_EVENT | RESETS_STANDARD);
  token.RegisterEffect(unreleasable, true);
  Effect damage = Watcher(source, EVENT_LEAVE_FIELD).SetOperation(DamageIfDestroyed);
  token.RegisterEffect(damage, true);
}

// "Special Summon `count` Ojama Tokens to your opponent's field in Defense Position", the tokens
// taking the passcodes from `first` upward.
inline Effect AddTokenActivation(Card c, int count, Passcode first) {
  auto target = [count](const Call& call) {
    if (call.IsProbe()) return CanSummonTokens(call, count);
    Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = count, .player = PLAYER_0});
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = count, .player = call.tp});
    return true;
  };
  auto operation = [count, first](const Call& call) {
    if (!CanSummonTokens(call, count)) return;
    for (int i = 0; i < count; ++i) {
      Card token = Duel::CreateToken(call.tp, first + i);
      if (Duel::SpecialSummonStep(token, call.tp,
                                  {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE})) {
        MarkToken(call.Handler(), token);
      }
    }
    Duel::SpecialSummonComplete();
  };
  return Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace ojama
