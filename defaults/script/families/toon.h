// The Toon rules, which each Toon monster carries itself: it cannot attack in the turn it arrives,
// it attacks directly while its controller has the Toon world face-up and the opponent no Toon
// monster, and some are destroyed along with the Toon world.
#pragma once

#include "card_script.h"

namespace toon {

constexpr Passcode kWorld = 15259703;

inline bool IsToon(Card c) { return c.IsType(TYPE_TOON); }

inline bool IsWorld(Card c) { return c.IsFaceup() && c.IsCode(kWorld); }

// The player controls the Toon world face-up.
inline bool HasWorld(Player player) {
  return Duel::IsExistingMatchingCard(Own(player, LOCATION_ONFIELD).Where(IsWorld));
}

// The same, as a condition.
inline bool ControlsWorld(const Call& call) { return HasWorld(call.tp); }

// Summoned by any of these, it cannot attack this turn. The watchers are registered in the order
// given.
inline void AddAttackDelay(Card c, std::initializer_list<Code> summons = {
                                       EVENT_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS,
                                       EVENT_FLIP_SUMMON_SUCCESS}) {
  for (Code event : summons) {
    Watcher(c, event)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
        .SetOperation([](const Call& call) {
          SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
              .SetReset(RESETS_STANDARD_PHASE_END)
              .RegisterOn(call.Handler());
        })
        .Register();
  }
}

// The same, read from the monster's summon-turn statuses.
inline void AddAttackDelayWhileArriving(Card c) {
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetCondition([](Effect e) {
        Card monster = e.GetHandler();
        return monster.IsStatus(STATUS_SUMMON_TURN) || monster.IsStatus(STATUS_FLIP_SUMMON_TURN) ||
               monster.IsStatus(STATUS_SPSUMMON_TURN);
      })
      .Register();
}

inline bool CanAttackDirectly(Effect e) {
  Player player = e.GetHandlerPlayer();
  return HasWorld(player) &&
         !Duel::IsExistingMatchingCard(Opposing(player, LOCATION_MZONE).Where([](Card m) {
           return m.IsFaceup() && IsToon(m);
         }));
}

inline void AddDirectAttack(Card c) {
  SingleEffect(c, EFFECT_DIRECT_ATTACK).SetCondition(CanAttackDirectly).Register();
}

// It is destroyed when a face-up Toon world of either player's is destroyed.
inline void AddSelfDestruction(Card c) {
  Watcher(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetCondition([](const Call& call) {
        return call.eg.IsExists([](Card world) {
          return world.IsReason(REASON_DESTROY) && world.IsPreviousPosition(POS_FACEUP) &&
                 world.IsPreviousLocation(LOCATION_ONFIELD) &&
                 world.GetPreviousCodeOnField() == kWorld;
        });
      })
      .SetOperation([](const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); })
      .Register();
}

}  // namespace toon
