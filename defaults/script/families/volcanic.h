// What the Volcanic cards share: the Bomb Token that they give the opponent, which hurts whoever
// controls it when it is destroyed.
#pragma once

#include "card_script.h"

namespace volcanic {

inline bool Is(Card c) { return c.IsSetCard(SET_VOLCANIC); }

inline const MonsterData kBomb = {.code = TOKEN_BOMB,
                                  .type = TYPES_TOKEN,
                                  .attack = 1000,
                                  .defense = 1000,
                                  .level = 1,
                                  .race = RACE_PYRO,
                                  .attribute = ATTRIBUTE_FIRE};

// The opponent has a zone that you may use, and you may summon the token to their field.
inline bool CanGiveBomb(Player tp) {
  return Duel::GetLocationCount(tp.Opponent(), LOCATION_MZONE, {.user = tp}) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kBomb,
                                               {.to = tp.Opponent(), .position = POS_FACEUP});
}

inline void BombLeaves(const Call& call) {
  Card token = call.Handler();
  if (token.IsReason(REASON_DESTROY)) {
    Duel::Damage(token.GetPreviousControler(), 500, REASON_EFFECT);
  }
  call.e.Reset();
}

// Summons a Bomb Token to the opponent's field, face-up.
inline void GiveBomb(const Call& call) {
  Card token = Duel::CreateToken(call.tp, TOKEN_BOMB);
  if (Duel::SpecialSummonStep(token, call.tp, {.to = call.Opponent(), .position = POS_FACEUP})) {
    token.RegisterEffect(Watcher(call.Handler(), EVENT_LEAVE_FIELD).SetOperation(BombLeaves), true);
  }
  Duel::SpecialSummonComplete();
}

}  // namespace volcanic
