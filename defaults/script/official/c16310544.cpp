// Ritual Summon 1 Mikanko Ritual Monster from your hand by Tributing monsters whose total Levels
// equal or exceed its Level. Then you can destroy cards your opponent controls, up to the number of
// Equip Cards with different names in your Graveyard, and inflict 1000 damage to your opponent for
// each card destroyed. You can activate only 1 card of this name per turn.
#include "families/mikanko.h"

namespace c16310544 {

constexpr Passcode id = 16310544;

static int equip_names(Player tp) {
  return Duel::GetMatchingGroup(
             Own(tp, LOCATION_GRAVE).Where([](Card c) { return c.IsType(TYPE_EQUIP); }))
      .GetClassCount(&Card::GetCode);
}

static void stage2(const Call& call, const Group&, Card) {
  Query opposing = Opposing(call.tp, LOCATION_ONFIELD);
  if (!Duel::IsExistingMatchingCard(opposing)) return;
  int names = equip_names(call.tp);
  if (names == 0 || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Group picked = step::Select(call.tp, HINTMSG_DESTROY, opposing, 1, names);
  if (picked.empty()) return;
  Duel::HintSelection(picked);
  Duel::BreakEffect();
  int destroyed = Duel::Destroy(picked, REASON_EFFECT);
  if (destroyed > 0) Duel::Damage(call.Opponent(), destroyed * 1000, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Effect e =
      Ritual::CreateProc(c, {.lvtype = RITPROC_GREATER, .filter = mikanko::Is, .stage2 = stage2});
  e.SetCategory(e.GetCategory() | CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIKANKO}};
}

}  // namespace c16310544
