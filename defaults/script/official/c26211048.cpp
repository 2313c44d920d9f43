// 2 Level 5 Insect monsters. Once per turn: you can detach 1 material from this card, then target 1
// monster your opponent controls or in their Graveyard; equip that target to this card. This card
// gains ATK and DEF equal to half that monster's original ATK and DEF.
#include "families/inzektor.h"

namespace c26211048 {

constexpr Passcode id = 26211048;

static Query captives(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsLocation(LOCATION_MZONE) || (c.IsMonster() && !c.IsForbidden());
  });
}

static bool eqtg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, captives(call));
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, captives(call));
  }
  Card tc = step::Target(call.tp, HINTMSG_EQUIP, captives(call)).GetFirst();
  if (tc.IsLocation(LOCATION_GRAVE)) Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(tc));
  return true;
}

static bool equipop(Card c, Effect e, Player tp, Card tc) {
  if (!c.EquipByEffectAndLimitRegister(e, tp, tc)) return false;
  if (!tc.IsFaceup()) return true;
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(Half(std::max(tc.GetTextAttack(), 0)))
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
  EquipEffect(c, EFFECT_UPDATE_DEFENSE)
      .SetValue(Half(std::max(tc.GetTextDefense(), 0)))
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
  return true;
}

// A target that has moved meanwhile is another card, and is not taken from its new place.
static void eqop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsMonster()) equipop(call.Handler(), call.e, call.tp, tc);
}

static bool accepts(Card other, Card, Player tp) { return other.IsControler(tp.Opponent()); }

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_INSECT), .level = 5, .count = 2});
  c.EnableReviveLimit();

  Effect equip = Ignition(c, LOCATION_MZONE)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCountLimit(1)
                     .SetCost(Cost::DetachFromSelf(1))
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.accepts = accepts, .equip = equipop});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26211048
