// Cannot be Normal Summoned or Set except by Tributing 1 monster with 2000 or more ATK and sending
// all other cards in your hand to the Graveyard (min. 1). Gains 500 ATK, loses 500 ATK for each
// monster you control, and gains 200 ATK for each monster your opponent controls.
#include "card_script.h"

namespace c23309606 {

constexpr Passcode id = 23309606;

static Filter candidates(Player tp) {
  return [tp](Card c) { return c.IsAttackAbove(2000) && (c.IsControler(tp) || c.IsFaceup()); };
}

static Query rest_of_hand(Card c) { return Own(c.GetControler(), LOCATION_HAND).Except(c); }

static bool sumcon(Effect, Card c, int minc) {
  if (!c) return true;
  Player tp = c.GetControler();
  Group rest = Duel::GetMatchingGroup(rest_of_hand(c));
  return !rest.empty() && minc <= 1 &&
         Duel::CheckTribute(c, {.min = 1, .max = 1, .filter = candidates(tp)}) &&
         rest.FilterCount(&Card::IsAbleToGraveAsCost) == rest.size();
}

static bool sumtg(const Call& call) {
  Group tribute = Duel::SelectTribute(
      call.tp, call.c, {.min = 1, .max = 1, .filter = candidates(call.tp), .cancelable = true});
  if (tribute.empty()) return false;
  call.e.SetLabelObject(tribute);
  return true;
}

static void sumop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group tribute = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::SendtoGrave(Duel::GetMatchingGroup(rest_of_hand(call.c)), REASON_COST | REASON_DISCARD);
  call.c.SetMaterial(tribute);
  Duel::Release(tribute, REASON_SUMMON | REASON_MATERIAL);
}

static int atkval(Effect e) {
  Player tp = e.GetHandler().GetControler();
  return 500 - 500 * Duel::GetFieldGroupCount(tp, LOCATION_MZONE) +
         200 * Duel::GetFieldGroupCount(tp, LOCATION_NONE, LOCATION_MZONE);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_LIMIT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(sumcon)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .SetValue(SUMMON_TYPE_TRIBUTE)
      .RegisterWithClones({EFFECT_LIMIT_SET_PROC});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23309606
