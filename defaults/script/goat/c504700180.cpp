// Send 1 monster you control to the Graveyard: gain Life Points equal to its original ATK. A Token
// gives none.
#include "card_script.h"

namespace c504700180 {

constexpr Passcode id = 504700180;

static bool sendable(Card c) { return c.IsAbleToGraveAsCost() || c.IsType(TYPE_TOKEN); }

static bool cost(const Call& call) {
  // Marks the cost as checked. The probe in target passes only on a nonzero label, so cost has to
  // run before it.
  call.e.SetLabel(1);
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(sendable);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Card monster = step::SelectOne(call.tp, HINTMSG_TOGRAVE, monsters);
  // A text ATK of 1800 gives 1800, a Token gives 0, and a negative text ATK is raised to 0.
  int amount = monster.IsType(TYPE_TOKEN) ? 0 : std::max(0, monster.GetTextAttack());
  call.e.SetLabel(amount);
  Duel::SendtoGrave(monster, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    bool paid = call.e.GetLabel() != 0;
    // Uses up the mark, so a later probe that skips cost fails.
    call.e.SetLabel(0);
    return paid;
  }
  // The label now holds the amount, where 0 is valid and is not refused.
  int amount = call.e.GetLabel();
  step::AimAtPlayer(CATEGORY_RECOVER, call.tp, amount);
  call.e.SetLabel(0);
  return true;
}

static void activate(const Call&) { step::RecoverTargetPlayer(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700180
