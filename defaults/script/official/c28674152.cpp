// You can Special Summon this card from your hand to your opponent's field in Attack Position, by
// Tributing 1 monster they control. If your opponent controls a Kaiju monster, you can Special
// Summon this card from your hand in Attack Position. You can only control 1 Kaiju monster. Once
// per turn: you can remove 2 Kaiju Counters from anywhere on the field; Special Summon 1 Token
// (Fiend, DARK, Level 7, ATK 2800, DEF 0). It cannot be used as Synchro Material.
#include "families/kaiju.h"

namespace c28674152 {

constexpr Passcode id = 28674152;
constexpr Passcode kToken = 28674153;

static const MonsterData& token() {
  static const MonsterData data = {.code = kToken,
                                   .type = TYPES_TOKEN,
                                   .attack = 2800,
                                   .defense = 0,
                                   .level = 7,
                                   .race = RACE_FIEND,
                                   .attribute = ATTRIBUTE_DARK};
  return data;
}

static bool can_make(Player tp) {
  return step::HasRoom(tp) && Duel::IsPlayerCanSpecialSummonMonster(tp, token());
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return can_make(call.tp);
  step::DeclareTokens(1);
  return true;
}

static void spop(const Call& call) {
  if (!can_make(call.tp)) return;
  Card made = Duel::CreateToken(call.tp, kToken);
  if (Duel::SpecialSummon(made, call.tp) == 0) return;
  made.RegisterEffect(SingleEffect(call.Handler(), EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
                          .SetValue(1)
                          .SetReset(RESET_EVENT | RESETS_STANDARD),
                      true);
}

static void initial_effect(Card c) {
  aux::AddKaijuProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1)
      .SetCost(kaiju::RemoveTwoCounters)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kToken},
          .listed_series = {SET_KAIJU},
          .counter_list = {COUNTER_KAIJU}};
}

}  // namespace c28674152
