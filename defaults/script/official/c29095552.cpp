// Cannot be Special Summoned, except by an effect that ignores summoning conditions. If this card
// is Special Summoned: destroy all Spells and Traps your opponent controls, then, if any were
// destroyed, all face-up monsters your opponent controls lose 300 ATK.
#include "families/hero.h"

namespace c29095552 {

constexpr Passcode id = 29095552;

static Query spells_and_traps(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
}

static Query faceup_monsters(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         TheCards(Duel::GetMatchingGroup(spells_and_traps(call))));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         TheCards(Duel::GetMatchingGroup(faceup_monsters(call))));
  return true;
}

static void desop(const Call& call) {
  if (Duel::Destroy(Duel::GetMatchingGroup(spells_and_traps(call)), REASON_EFFECT) == 0) return;
  Group monsters = Duel::GetMatchingGroup(faceup_monsters(call));
  for (Card monster : monsters)
    monster.UpdateAttack(-300, RESET_EVENT | RESETS_STANDARD, call.Handler());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddCannotBeSpecialSummoned();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_ATKCHANGE)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29095552
