// Gains 100 ATK for each Warrior in the Graveyards. When destroyed by battle and sent to the
// Graveyard: target 1 Warrior in either Graveyard; Special Summon it.
#include "card_script.h"

namespace c23693634 {

constexpr Passcode id = 23693634;

static bool is_warrior(Card c) { return c.IsRace(RACE_WARRIOR); }

static int atkval(Effect) {
  return 100 * Duel::GetMatchingGroupCount(Both(LOCATION_GRAVE).Where(is_warrior));
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(aux::SentToGraveByBattle)
      .Does(action::SummonTarget(Anyones(LOCATION_GRAVE, is_warrior)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23693634
