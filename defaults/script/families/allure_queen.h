// Shared by the Allure Queen monsters, whose equip effect is an ignition effect or, for a player
// under EFFECT_GOLDEN_ALLURE_QUEEN, a quick effect.
#pragma once

#include "card_script.h"

namespace allure_queen {

// The card is printed as an Allure Queen and its player is under EFFECT_GOLDEN_ALLURE_QUEEN.
inline bool IsGolden(Effect e) {
  return e.GetHandler().IsOriginalSetCard(SET_ALLURE_QUEEN) &&
         Duel::IsPlayerAffectedByEffect(e.GetHandlerPlayer(), EFFECT_GOLDEN_ALLURE_QUEEN);
}

// Registers the unregistered ignition equip effect and a quick copy of it, of which only one is
// usable at a time, both under `also`, and publishes each one's ability to equip.
inline void RegisterEquipVersions(Card c, Effect ignition, std::function<bool(Effect)> also,
                                  EquipAbility ability) {
  auto ignition_con = [also](Effect e) { return (!also || also(e)) && !IsGolden(e); };
  auto quick_con = [also](Effect e) { return (!also || also(e)) && IsGolden(e); };
  Effect quick = ignition.Clone()
                     .SetType(EFFECT_TYPE_QUICK_O)
                     .SetCode(EVENT_FREE_CHAIN)
                     .SetHintTiming(TIMING_STANDBY_PHASE, TIMING_STANDBY_PHASE | TIMING_MAIN_END |
                                                              TIMINGS_CHECK_MONSTER_E)
                     .SetCondition(quick_con);
  ignition.SetCondition(ignition_con).Register();
  ability.condition = ignition_con;
  aux::AddEREquipLimit(c, ignition, ability);
  quick.Register();
  ability.condition = quick_con;
  aux::AddEREquipLimit(c, quick, ability);
}

}  // namespace allure_queen
