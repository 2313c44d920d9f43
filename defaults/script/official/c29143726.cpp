// Once per turn by name, if this card that you control is sent to the Graveyard by the opponent's
// effect or destroyed by battle: target 1 monster of another name in either Graveyard; Special
// Summon it.
#include "card_script.h"

namespace c29143726 {

constexpr Passcode id = 29143726;

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return call.rp != call.tp && c.IsReason(REASON_EFFECT) && c.IsPreviousControler(call.tp) &&
         c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool spfilter(Card c) { return !c.IsCode(id); }

static void initial_effect(Card c) {
  Synchro::AddProcedure(c);
  c.EnableReviveLimit();

  Effect revive = OptionalTrigger(c, EVENT_TO_GRAVE)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
                      .SetCountLimit(1, id)
                      .SetCondition(spcon)
                      .Does(action::SummonTarget(Anyones(LOCATION_GRAVE, spfilter)))
                      .Register();
  revive.Clone().SetCode(EVENT_BATTLE_DESTROYED).SetCondition(aux::SentToGraveByBattle).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29143726
