// The ATK of each copy of the named monster on the field becomes 2700 until the end of the turn.
// For the rest of the turn the opponent cannot activate Traps, and their Traps on the field are
// negated.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c12181376 {

constexpr Passcode id = 12181376;

static Query sisters() {
  return Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_HARPIE_LADY_SISTERS);
  });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(sisters());
}

static bool aclimit(Effect, Effect re) {
  return re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.IsTrapEffect();
}

static void activate(const Call& call) {
  using statistic_changes::TurnRule;
  for (Card monster : Duel::GetMatchingGroup(sisters())) {
    statistic_changes::Change(call, monster, EFFECT_SET_ATTACK_FINAL, 2700);
  }
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(aclimit)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  TurnRule(call, EFFECT_DISABLE, LOCATION_NONE, LOCATION_SZONE, &Card::IsTrap).RegisterFor(call.tp);
  TurnRule(call, EFFECT_DISABLE_TRAPMONSTER, LOCATION_NONE, LOCATION_MZONE, &Card::IsTrap)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_ATKCHANGE).SetTarget(target).SetOperation(activate).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_HARPIE_LADY_SISTERS}};
}

}  // namespace c12181376
