// Once per turn: discard 2 cards, then target a face-up monster the opponent controls; equip it to
// this card, which gains its printed ATK. Once per turn, in the End Phase: target a monster
// equipped to this card by this effect; Special Summon it.
#include "card_script.h"

namespace c16255173 {

constexpr Passcode id = 16255173;

static bool eqfilter(Card c) { return c.IsFaceup() && c.IsAbleToChangeControler(); }

static bool eqtg(const Call& call) {
  if (call.IsProbe() && !call.chkc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return false;
  }
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(eqfilter);
  return step::TargetAndDeclare(call, CATEGORY_EQUIP, HINTMSG_EQUIP, monsters);
}

static bool eqval(Card ec, Card, Player tp) { return ec.IsControler(tp.Opponent()); }

static void equipop(Card c, Effect e, Player tp, Card tc) {
  int attack = tc.IsFacedown() ? 0 : std::max(tc.GetTextAttack(), 0);
  if (!c.EquipByEffectAndLimitRegister(e, tp, tc, id, /*face_up=*/true)) return;
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
      .SetValue(attack)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void eqop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc && tc.IsMonster()) equipop(call.Handler(), call.e, call.tp, tc);
}

static Query own_equips(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([c = call.Handler()](Card equip) {
    return equip.HasFlagEffect(id) && equip.GetEquipTarget() == c;
  });
}

static void initial_effect(Card c) {
  Effect equip = Ignition(c, LOCATION_MZONE)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCountLimit(1)
                     .SetCost(Cost::Discard({}, 2))
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.accepts = eqval, .equip = equipop});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .Does(action::SummonTarget(own_equips))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16255173
