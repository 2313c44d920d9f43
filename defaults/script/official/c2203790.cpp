// 1 Tuner + 1 or more non-Tuner X-Saber monsters. If this card is Synchro Summoned: you can target
// up to 3 Spells or Traps on the field; destroy them.
#include "families/x_saber.h"

namespace c2203790 {

constexpr Passcode id = 2203790;

static bool descon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static bool destg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, cards, 1, 3);
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfArchetype(SET_X_SABER))});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_X_SABER}};
}

}  // namespace c2203790
