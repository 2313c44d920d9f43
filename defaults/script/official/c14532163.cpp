// If you control no face-up cards: destroy either all Attack Position monsters or all Spells and
// Traps your opponent controls. You can activate only one such card per turn.
#include "card_script.h"

namespace c14532163 {

constexpr Passcode id = 14532163;

// Carries the option picked in target over to activate; 1 means the monsters, 2 the Spells and
// Traps, and the default 0 destroys nothing.
struct Mode {
  int choice = 0;
};

static bool condition(const Call& call) {
  // Face-down cards you control don't block the activation.
  return !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsFaceup));
}

static Group attackers(Player tp) {
  return Duel::GetMatchingGroup(Opposing(tp, LOCATION_MZONE).Where(&Card::IsAttackPos));
}

// No face-up test here, so Set cards are included too.
static Group spells_and_traps(Player tp) {
  return Duel::GetMatchingGroup(Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

static bool target(const Call& call) {
  Group monsters = attackers(call.tp);
  Group others = spells_and_traps(call.tp);
  // One non-empty group is enough; the flags below then offer just the options that have something
  // to destroy.
  if (call.IsProbe()) return !monsters.empty() || !others.empty();
  int choice = Duel::SelectEffect(call.tp, {{!monsters.empty(), aux::Stringid(id, 0)},
                                            {!others.empty(), aux::Stringid(id, 1)}});
  call.e.GetChainData<Mode>().choice = choice;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(choice == 1 ? monsters : others));
  return true;
}

static void activate(const Call& call) {
  int choice = call.e.GetChainData<Mode>().choice;
  // The group is gathered anew at resolution, not kept from target: if 3 monsters were in Attack
  // Position at activation and 1 has since changed to Defense, 2 are destroyed.
  if (choice == 1) Duel::Destroy(attackers(call.tp), REASON_EFFECT);
  if (choice == 2) Duel::Destroy(spells_and_traps(call.tp), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14532163
