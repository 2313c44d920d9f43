// Once per turn: target a Union monster the opponent controls; equip it to this card. This effect
// can equip only one monster at a time.
#include "card_script.h"

namespace c11743119 {

// An ignition effect in the Monster Zone targets an opposing Union monster and equips it to its
// handler; eqcon and equipop also go to the equip-limit helper, so both routes share one rule.
constexpr Passcode id = 11743119;

// Only equipped cards flagged with id count, so an equip without that flag does not block the
// effect.
static bool eqcon(Effect e) {
  return !e.GetHandler().GetEquipGroup().IsExists([](Card c) { return c.HasFlagEffect(id); });
}

static bool eqfilter(Card c) { return c.IsType(TYPE_UNION) && c.IsAbleToChangeControler(); }

static bool eqtg(const Call& call) {
  // With chkc set the zone count is skipped, so a full Spell & Trap Zone fails the activation
  // probe but not the check of a single target.
  if (call.IsProbe() && !call.chkc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return false;
  }
  Query unions = Opposing(call.tp, LOCATION_MZONE).Where(eqfilter);
  return step::TargetAndDeclare(call, CATEGORY_EQUIP, HINTMSG_EQUIP, unions);
}

static bool eqval(Card ec, Card, Player tp) {
  return ec.IsType(TYPE_UNION) && ec.IsControler(tp.Opponent());
}

static void equipop(Card c, Effect e, Player tp, Card tc) {
  // The id passed here is the same number that eqcon looks for as a flag.
  c.EquipByEffectAndLimitRegister(e, tp, tc, id);
}

static void eqop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) equipop(call.Handler(), call.e, call.tp, tc);
}

static void initial_effect(Card c) {
  Effect equip = Ignition(c, LOCATION_MZONE)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCountLimit(1)
                     .SetCondition(eqcon)
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.condition = eqcon, .accepts = eqval, .equip = equipop});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c11743119
