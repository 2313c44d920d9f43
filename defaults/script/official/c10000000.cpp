// Requires 3 Tributes to Normal Summon or Set. Its Normal Summon cannot be negated. When Normal
// Summoned, cards and effects cannot be activated. Cannot be targeted by card effects. If this card
// is Special Summoned, send it to the Graveyard during the End Phase. You can Tribute 2 monsters;
// destroy all monsters your opponent controls. This card cannot declare an attack the turn this
// effect is activated.
#include "families/divine_beasts.h"

namespace c10000000 {

constexpr Passcode id = 10000000;

static Group opposing(const Call& call) {
  return Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE));
}

// The Tributes leave at least one monster to destroy.
static TributeOptions tributes(const Call& call) {
  Group targets = opposing(call);
  return {.min = 2, .check = [targets](const Group& g) { return !(targets - g).empty(); }};
}

static bool descost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.GetAttackAnnouncedCount() == 0 && Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  }
  SingleEffect(c, EFFECT_CANNOT_ATTACK_ANNOUNCE)
      .SetProperty(EFFECT_FLAG_OATH)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Register();
  Group paid = Duel::SelectReleaseGroupCost(call.tp, tributes(call));
  Duel::Release(paid, REASON_COST);
  return true;
}

static bool destg(const Call& call) {
  Group monsters = opposing(call);
  if (call.IsProbe()) return !monsters.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters));
  return true;
}

static void desop(const Call& call) { Duel::Destroy(opposing(call), REASON_EFFECT); }

static void initial_effect(Card c) {
  divine_beasts::AddSummonRules(c, divine_beasts::Nothing);

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  divine_beasts::AddEndPhaseReturn(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10000000
