// 1 Tuner + 2 or more non-Tuners. When Synchro Summoned: target up to 3 cards that the opponent
// controls; return them to the hand.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c27315304 {

constexpr Passcode id = 27315304;

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc) return true;
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, cards, 1, 3);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.min_others = 2});
  c.EnableReviveLimit();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(synchro_triggers::WasSynchroSummoned)
      .SetTarget(target)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27315304
