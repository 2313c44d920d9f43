// What the War Rock cards share: the record that a player's EARTH Warrior has battled this turn,
// and the Battle Phase boost that the record allows.
#pragma once

#include "card_script.h"

namespace war_rock {

inline bool Is(Card c) { return c.IsSetCard(SET_WAR_ROCK); }
inline bool IsFaceupMonster(Card c) { return c.IsFaceup() && c.IsMonster() && Is(c); }
inline bool IsEarthWarrior(Card c) {
  return c.IsAttribute(ATTRIBUTE_EARTH) && c.IsRace(RACE_WARRIOR);
}

// Once per duel for the passcode: after each damage calculation, the controller of each face-up
// EARTH Warrior in the battle gets the player flag of the passcode until the end of the turn.
inline void AddBattledWatcher(Card c, Passcode id) {
  aux::GlobalCheck(id, [c, id] {
    DuelWatcher(c, EVENT_BATTLED)
        .SetOperation([id](const Call&) {
          if (!Duel::IsDamageCalculated()) return;
          for (Player side : {PLAYER_0, PLAYER_1}) {
            Card monster = Duel::GetBattleMonster(side);
            if (monster && monster.IsFaceup() && IsEarthWarrior(monster)) {
              Duel::RegisterFlagEffect(monster.GetControler(), id, RESET_PHASE | PHASE_END);
            }
          }
        })
        .RegisterFor(PLAYER_0);
  });
}

// During the Battle Phase, once an EARTH Warrior of yours has battled this turn: this card gets
// `privilege`, and every War Rock monster you control gains 200 ATK until the end of your
// opponent's turn. The caller sets the description and the count limit.
inline Effect CreateBoost(Card c, Passcode id, void (*privilege)(Card)) {
  constexpr Timing kTimings = TIMING_BATTLE_PHASE | TIMING_BATTLE_END | TIMING_DAMAGE_STEP |
                              TIMING_ATTACK | TIMING_BATTLE_START;
  return Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(kTimings, kTimings)
      .SetCondition([id](const Call& call) {
        return Duel::IsBattlePhase() && Duel::HasFlagEffect(call.tp, id) &&
               aux::StatChangeDamageStepCondition();
      })
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) {
          return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(IsFaceupMonster));
        }
        return true;
      })
      .SetOperation([privilege](const Call& call) {
        // Turned face-down before it resolves, it would keep the privilege once flipped: it gets
        // none, and the others gain all the same.
        if (Card self = step::FaceupSelf(call)) privilege(self);
        for (Card monster :
             Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(IsFaceupMonster))) {
          step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, 200,
                     RESETS_STANDARD_PHASE_END | RESET_OPPO_TURN, EFFECT_FLAG_CANNOT_DISABLE);
        }
      });
}

}  // namespace war_rock
