// Pay Life Points in multiples of 1000: monsters the opponent controls with ATK less than or equal
// to the amount paid cannot attack.
#include "card_script.h"

namespace c17078030 {

constexpr Passcode id = 17078030;
constexpr int kStep = 1000;

// A change to the Life Point cost of this card would alter the amounts it offers.
static bool cost_is_unchanged(const Call& call) {
  for (Effect change : Duel::GetPlayerEffect(call.tp, EFFECT_LPCOST_CHANGE)) {
    Callback value = change.GetValue();
    if (!value.IsFunction()) {
      if (value(change).Int() == 0) return false;
    } else if (value(change, call.e, call.tp, kStep).Int() != kStep) {
      return false;
    }
  }
  return true;
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return cost_is_unchanged(call) && Duel::CheckLPCost(call.tp, kStep);
  std::vector<int> amounts;
  for (int n = 1; n <= Duel::GetLP(call.tp) / kStep; ++n) amounts.push_back(n * kStep);
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 0));
  int paid = Duel::AnnounceNumber(call.tp, amounts);
  Duel::PayLPCost(call.tp, paid);
  call.e.GetLabelObject<Effect>().SetLabel(paid);
  call.Handler().SetHint(CHINT_NUMBER, paid);
  return true;
}

static bool atklimit(Effect e, Card c) { return c.IsAttackBelow(e.GetLabel()); }

static void initial_effect(Card c) {
  Effect activation = Activation(c).SetCost(cost).Register();

  Effect lock = FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ATTACK)
                    .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                    .SetTarget(atklimit)
                    .Register();
  activation.SetLabelObject(lock);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17078030
