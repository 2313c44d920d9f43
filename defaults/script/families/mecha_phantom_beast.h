// What the Mecha Phantom Beast cards share: the tokens that they make, the Levels that those tokens
// lend, and the shield that any token on the field gives them.
#pragma once

#include "card_script.h"

namespace mecha_phantom_beast {

inline bool Is(Card c) { return c.IsSetCard(SET_MECHA_PHANTOM_BEAST); }

// Every token summon of the family is tested with these data, whichever token it makes.
inline constexpr MonsterData kToken = {.code = TOKEN_MECHA_PHANTOM_BEAST,
                                       .setcode = SET_MECHA_PHANTOM_BEAST,
                                       .type = TYPES_TOKEN,
                                       .attack = 0,
                                       .defense = 0,
                                       .level = 3,
                                       .race = RACE_MACHINE,
                                       .attribute = ATTRIBUTE_WIND};

inline bool IsToken(Card c) { return c.IsType(TYPE_TOKEN); }

// Its Level rises by the Levels of the face-up tokens of its controller's that bear the family's
// token name.
inline void AddTokenLevels(Card c) {
  SingleEffect(c, EFFECT_UPDATE_LEVEL)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Card bearer) {
        return Duel::GetMatchingGroup(Own(bearer.GetControler(), LOCATION_MZONE).Where([](Card t) {
                 return t.IsFaceup() && t.IsCode(TOKEN_MECHA_PHANTOM_BEAST);
               }))
            .GetSum(&Card::GetLevel);
      })
      .Register();
}

// While its controller has any token on the field, it cannot be destroyed by battle or by card
// effects.
inline void AddTokenShield(Card c) {
  Effect shield = SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
                      .WhileIn(LOCATION_MZONE)
                      .SetCondition([](Effect e) {
                        return Duel::IsExistingMatchingCard(
                            Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where([](Card t) {
                              return t.IsType(TYPE_TOKEN) || t.IsOriginalType(TYPE_TOKEN);
                            }));
                      })
                      .SetValue(1)
                      .Register();
  shield.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).Register();
}

// The token test of the family's summons: room for `count` and the summon allowed.
inline bool CanMakeTokens(Player player, int count = 1) {
  return step::CanMakeTokens(player, kToken, count);
}

// The target of a token summon: the probe tests the token and asks for room, which a cost made with
// Cost::LeavingRoom answers for, and the summon is declared.
inline bool TokenTarget(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoomFor(call, {}) && Duel::IsPlayerCanSpecialSummonMonster(call.tp, kToken);
  }
  step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

}  // namespace mecha_phantom_beast
