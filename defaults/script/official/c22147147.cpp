// Equip only to a Destiny HERO monster. At the end of the Damage Step, if the equipped monster
// attacked: target 1 Spell or Trap on the field; destroy it.
#include "families/hero.h"

namespace c22147147 {

constexpr Passcode id = 22147147;

static bool descon(const Call& call) {
  Card ec = call.Handler().GetEquipTarget();
  return ec && Duel::GetAttacker() == ec;
}

static Query spells_and_traps() { return Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap); }

// The probe asks nothing.
static bool destg(const Call& call) {
  if (call.chkc) return spells_and_traps().Matches(call.chkc);
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         TheCards(step::Target(call.tp, HINTMSG_DESTROY, spells_and_traps())));
  return true;
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, [](Card m) { return m.IsSetCard(SET_DESTINY_HERO); });

  ForcedTrigger(c, LOCATION_SZONE, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESTINY_HERO}};
}

}  // namespace c22147147
