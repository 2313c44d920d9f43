// At the start of your opponent's Battle Phase: pay half your LP; Special Summon 1 Dinomorphia
// Token (Dinosaur/DARK/Level 10/ATK 0/DEF 3000). Your opponent's monsters cannot target other
// monsters for attacks this turn. You can only activate 1 25419323 per turn. When you would take
// battle damage, while your LP are 2000 or less (Quick Effect): you can banish this card from your
// Graveyard; you take no battle damage from that battle.
#include "families/dinomorphia.h"

namespace c25419323 {

constexpr Passcode id = 25419323;
constexpr Passcode kToken = id + 1;
constexpr MonsterData kTokenData = {.code = kToken,
                                    .type = TYPES_TOKEN,
                                    .attack = 0,
                                    .defense = 3000,
                                    .level = 10,
                                    .race = RACE_DINOSAUR,
                                    .attribute = ATTRIBUTE_DARK};

static bool condition(const Call& call) {
  return Duel::GetCurrentPhase() == PHASE_BATTLE_START && Duel::IsTurnPlayer(call.Opponent());
}

static bool can_make_token(Player tp) {
  return Duel::IsPlayerCanSpecialSummonMonster(tp, kTokenData, {.position = POS_FACEUP});
}

static bool target(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && can_make_token(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1, .player = call.tp});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

static bool other_than_token(Effect e, Card c) { return c != e.GetHandler(); }

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp) || !can_make_token(call.tp)) return;
  Card token = Duel::CreateToken(call.tp, kToken);
  if (Duel::SpecialSummon(token, call.tp, {.position = POS_FACEUP}) == 0) return;
  Effect wall = FieldEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                    .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                    .SetValue(other_than_token)
                    .SetReset(RESETS_STANDARD_PHASE_END);
  token.RegisterEffect(wall);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetHintTiming(TIMING_BATTLE_START)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(dinomorphia::PayHalfLifePoints)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  dinomorphia::AddBattleDamageShield(c, aux::Stringid(id, 1));
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c25419323
