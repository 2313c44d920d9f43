// 2 Level 3 monsters. Once per turn, during your opponent's turn (Quick Effect): you can detach 1
// material from this card; Special Summon 1 Token (Fiend, DARK, Level 1, ATK 500, DEF 500). While
// you control such a Token, your opponent cannot target this card for attacks. This card gains 500
// ATK for each such Token you control.
#include "families/number.h"

namespace c1426714 {

constexpr Passcode id = 1426714;
constexpr Passcode kToken = id + 1;

static const Duel::MonsterData& shadow() {
  static const Duel::MonsterData data = {.code = kToken,
                                         .attack = 500,
                                         .defense = 500,
                                         .level = 1,
                                         .race = RACE_FIEND,
                                         .attribute = ATTRIBUTE_DARK};
  return data;
}

static bool spcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanMakeTokens(call.tp, shadow());
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1, .player = PLAYER_0});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

static void spop(const Call& call) {
  if (!step::CanMakeTokens(call.tp, shadow())) return;
  Duel::SpecialSummon(Duel::CreateToken(call.tp, kToken), call.tp);
}

static int tokens(Effect e) {
  return Duel::GetMatchingGroupCount(
      Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where([](Card c) { return c.IsCode(kToken); }));
}

static bool shielded(Effect e) { return tokens(e) > 0; }

static int attack(Effect e) { return 500 * tokens(e); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 3, .count = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_BATTLE_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(shielded)
      .SetValue(aux::imval2)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(attack).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}, .xyz_number = 48};
}

}  // namespace c1426714
