// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand by Tributing all your
// monsters; its ATK becomes the total of their printed ATK. It inflicts piercing battle damage.
#include "card_script.h"

namespace c12338068 {

constexpr Passcode id = 12338068;

static bool spcon(Effect, Card c) {
  Player tp = c.GetControler();
  Group monsters = Duel::GetFieldGroup(tp, LOCATION_MZONE);
  if (monsters.empty() && Duel::GetReleaseGroup(tp).empty()) return false;
  int freed = monsters.FilterCount(&Card::IsInMainMZone);
  return monsters.FilterCount(&Card::IsReleasable) == monsters.size() &&
         freed + Duel::GetLocationCount(tp, LOCATION_MZONE) > 0;
}

static void spop(const Call& call) {
  Group tributes = Duel::GetReleaseGroup(call.tp);
  Duel::Release(tributes, REASON_COST);
  int total = tributes.GetSum([](Card c) { return std::max(c.GetTextAttack(), 0); });
  ArrivalEffect(call.c, EFFECT_SET_ATTACK).SetValue(total).Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();
  SummonProcedure(c, LOCATION_HAND).SetCondition(spcon).SetOperation(spop).Register();
  SingleEffect(c, EFFECT_PIERCE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12338068
