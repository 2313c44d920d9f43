// 1 Dragon Tuner + 1+ non-Tuner Winged Beast monsters. If this card is Synchro Summoned: you can
// target Dragunity Dragon monsters in your Graveyard, up to the number of your free Spell & Trap
// Zones; equip them to this card. Gains 300 ATK for each Dragunity card equipped to it.
#include "card_script.h"
#include "families/dragunity.h"

namespace c25682811 {

constexpr Passcode id = 25682811;

static bool eqcon(Effect e) { return e.GetHandler().IsSynchroSummoned(); }

static bool piece(Card c) { return dragunity::IsDragon(c) && !c.IsForbidden(); }

static bool eqtg(const Call& call) {
  Query pieces = Own(call.tp, LOCATION_GRAVE).Where(piece);
  if (call.chkc) return step::CanTarget(call, pieces);
  int ft = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  if (call.IsProbe()) return ft > 0 && step::CanTarget(call, pieces);
  Group g = step::Target(call.tp, HINTMSG_EQUIP, pieces, 1, ft);
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(g));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(g));
  return true;
}

static void eqop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) < targets.size()) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  for (Card tc : targets) c.EquipByEffectAndLimitRegister(call.e, call.tp, tc);
}

static bool accepts(Card other, Card, Player tp) {
  return other.IsControler(tp) && dragunity::IsMember(other) && other.IsRace(RACE_DRAGON);
}

static int atkval(Effect e) {
  return 300 * e.GetHandler().GetEquipGroup().FilterCount(dragunity::IsMember);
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

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c25682811
