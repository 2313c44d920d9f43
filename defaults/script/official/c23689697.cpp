// You can Tribute Summon this card by Tributing 1 Tribute Summoned monster. If this card is Tribute
// Summoned: you can target up to 3 Spells/Traps on the field; destroy them. If this card was
// Tribute Summoned by Tributing a WATER monster, your opponent cannot activate the targeted cards
// in response to this effect's activation.
#include "families/monarch.h"

namespace c23689697 {

constexpr Passcode id = 23689697;

static Query spells_traps(const Call& call) {
  return Places(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
}

static bool destg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, spells_traps(call));
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, spells_traps(call), 1, 3);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  if (monarch::TakeTributeNote(call.e)) {
    Duel::SetChainLimit([targets](Effect response, Player responder, Player tp) {
      return responder == tp || !targets.IsContains(response.GetHandler());
    });
  }
  return true;
}

static void initial_effect(Card c) {
  monarch::AddOneTributeProcedure(c, id);

  Effect destroy = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 1))
                       .SetCategory(CATEGORY_DESTROY)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCondition(monarch::WasTributeSummoned)
                       .SetTarget(destg)
                       .SetOperation(step::DestroyTargets)
                       .Register();
  monarch::AddTributeCheck(c, destroy, ATTRIBUTE_WATER);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23689697
