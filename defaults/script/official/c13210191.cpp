// Destroy all other Spells and Traps you control, then destroy as many of your opponent's as you
// destroyed, or all of them if there are no more than that.
#include "card_script.h"

namespace c13210191 {

constexpr Passcode id = 13210191;

static Group yours(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap).Except(call.Handler()));
}

static Group theirs(const Call& call) {
  return Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

static bool target(const Call& call) {
  Group own = yours(call);
  if (call.IsProbe()) return !own.empty();
  Group opposing = theirs(call);
  int count = own.size() + std::min(own.size(), opposing.size());
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = own + opposing, .count = count});
  return true;
}

static void activate(const Call& call) {
  int destroyed = Duel::Destroy(yours(call), REASON_EFFECT);
  if (destroyed == 0) return;
  Group victims = theirs(call);
  if (victims.empty()) return;
  Duel::BreakEffect();
  if (victims.size() > destroyed) {
    victims = step::Select(call.tp, HINTMSG_DESTROY, victims, destroyed);
    Duel::HintSelection(victims);
  }
  Duel::Destroy(victims, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).SetCategory(CATEGORY_DESTROY).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13210191
