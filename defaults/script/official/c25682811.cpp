// 1 Dragon Tuner + 1+ non-Tuner Winged Beast monsters. If this card is Synchro Summoned: you can
// target Dragunity Dragon monsters in your Graveyard, up to the number of your free Spell & Trap
// Zones; equip them to this card. Gains 300 ATK for each Dragunity card equipped to it.
#include "card_script.h"
#include "families/dragunity.h"

namespace c25682811 {

constexpr Passcode id = 25682811;

static bool piece(Card c) { return dragunity::IsDragon(c) && !c.IsForbidden(); }

static bool eqtg(const Call& call) {
  return dragunity::TargetPiecesInGrave(call, piece,
                                        Duel::GetLocationCount(call.tp, LOCATION_SZONE));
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
  dragunity::AddWingedBeastSynchroProcedure(c);
  dragunity::AddEquipOnSynchroSummon(c, id, eqtg, eqop, accepts);

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c25682811
