// 2 Level 7 monsters. Once per turn: you can detach 2 materials from this card; Special Summon as
// many Tokens (Machine, WIND, Level 6, ATK 2000, DEF 0) as possible, but destroy them during the
// End Phase. Your opponent takes no battle damage for the rest of this turn.
#include "families/number.h"

namespace c10389142 {

constexpr Passcode id = 10389142;
constexpr Passcode TOKEN_BATTLE_EAGLE = id + 1;

static const Duel::MonsterData& eagle() {
  static const Duel::MonsterData data = {.code = TOKEN_BATTLE_EAGLE,
                                         .attack = 2000,
                                         .defense = 0,
                                         .level = 6,
                                         .race = RACE_MACHINE,
                                         .attribute = ATTRIBUTE_WIND};
  return data;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanMakeTokens(call.tp, eagle());
  step::DeclareTokensSummonedBy(call.tp, 1);
  return true;
}

static void destroy_tokens(const Group& tokens, const Call&) {
  Duel::Destroy(tokens, REASON_EFFECT);
}

static void spop(const Call& call) {
  int count = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (count <= 0 || !Duel::IsPlayerCanSpecialSummonMonster(call.tp, eagle())) return;
  if (step::IsOneAtATime(call.tp)) count = 1;
  Group tokens;
  for (int i = 0; i < count; ++i) {
    Card token = Duel::CreateToken(call.tp, TOKEN_BATTLE_EAGLE);
    if (Duel::SpecialSummonStep(token, call.tp)) tokens.AddCard(token);
  }
  aux::DelayedOperation(
      tokens, call,
      {.phase = PHASE_END, .flag = id, .operation = destroy_tokens, .hint = aux::Stringid(id, 1)});
  Duel::SpecialSummonComplete();
  PlayerEffect(call.Handler(), EFFECT_AVOID_BATTLE_DAMAGE, Side::Opponent)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 7, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN | CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_BATTLE_EAGLE},
          .xyz_number = 42};
}

}  // namespace c10389142
