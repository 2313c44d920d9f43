// 1 Dragon Tuner + 1+ non-Tuner Winged Beast monsters. If this card is Synchro Summoned: you can
// target 1 Level 3 or lower Dragunity Dragon monster in your Graveyard; equip it to this card. Once
// per turn: you can send 1 card equipped to this card to the Graveyard; this card's ATK becomes
// double its current ATK until the end of this turn.
#include "card_script.h"
#include "families/dragunity.h"

namespace c21249921 {

constexpr Passcode id = 21249921;

static bool eqcon(Effect e) { return e.GetHandler().IsSynchroSummoned(); }

static bool eqtg(const Call& call) {
  Query pieces = Own(call.tp, LOCATION_GRAVE).Where(dragunity::IsSmallPiece);
  if (call.chkc) return step::CanTarget(call, pieces);
  if (call.IsProbe()) return dragunity::HasEquipRoom(call.tp) && step::CanTarget(call, pieces);
  Group g = step::Target(call.tp, HINTMSG_EQUIP, pieces);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(g));
  return true;
}

static void eqop(const Call& call) {
  if (!dragunity::HasEquipRoom(call.tp)) return;
  if (Card tc = step::RelatedTarget(call)) {
    call.Handler().EquipByEffectAndLimitRegister(call.e, call.tp, tc);
  }
}

static bool accepts(Card other, Card, Player tp) {
  return other.IsControler(tp) && other.IsLevelBelow(3) && dragunity::IsDragon(other);
}

static Query equipped(const Call& call) {
  return Own(call.tp, LOCATION_SZONE).Where([self = call.Handler()](Card c) {
    return c.GetEquipTarget() == self && c.IsAbleToGraveAsCost();
  });
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_SET_ATTACK_FINAL)
      .SetValue(c.GetAttack() * 2)
      .SetReset(RESETS_STANDARD_DISABLE_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfRace(RACE_DRAGON),
                            .others = Synchro::NonTuner(material::OfRace(RACE_WINGEDBEAST))});
  c.EnableReviveLimit();

  Effect equip = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCondition(eqcon)
                     .SetTarget(eqtg)
                     .SetOperation(eqop)
                     .Register();
  aux::AddEREquipLimit(c, equip, {.accepts = accepts, .equip = dragunity::EquipToSelf});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(equipped))
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c21249921
