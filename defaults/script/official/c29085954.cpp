// 2 Level 1 monsters. Once per turn (Quick Effect): you can detach 1 material from this card; your
// opponent picks 1 card from your Extra Deck at random and reveals it, and if it is a Number
// monster numbered 1 to 99, Xyz Summon it by using this card as its material, but banish it during
// the End Phase. You cannot Special Summon for the rest of this turn.
#include "families/number.h"

namespace c29085954 {

constexpr Passcode id = 29085954;

static bool has_room(const Call& call) {
  return Duel::GetLocationCountFromEx(call.tp, call.Handler(), TYPE_XYZ, {.user = call.tp}) > 0;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return aux::GetMustBeMaterialGroup(call.tp, REASON_XYZ).size() <= 1 && has_room(call) &&
           Duel::GetFieldGroupCount(call.tp, LOCATION_EXTRA) > 0;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static bool qualifies(const Call& call, Card picked) {
  Card c = call.Handler();
  std::optional<int> number = number::Of(picked);
  Group must = aux::GetMustBeMaterialGroup(call.tp, REASON_XYZ, picked);
  return number && *number >= 1 && *number <= 99 && number::Is(picked) &&
         c.IsCanBeXyzMaterial(picked, call.tp) &&
         (must.empty() || (must.size() == 1 && must.IsContains(c))) &&
         picked.IsCanBeSpecialSummoned(call.e, call.tp, {.type = SUMMON_TYPE_XYZ});
}

static void banish(const Group& summoned) { Duel::Remove(summoned, POS_FACEUP, REASON_EFFECT); }

static void summon(const Call& call) {
  Card c = call.Handler();
  Group extra = Duel::GetFieldGroup(call.tp, LOCATION_EXTRA);
  if (extra.empty() || !has_room(call) || !c.IsFaceup() || !c.IsRelateToEffect(call.e) ||
      !c.IsControler(call.tp) || c.IsImmuneToEffect(call.e)) {
    return;
  }
  Card picked = extra.RandomSelect(call.Opponent()).GetFirst();
  Duel::ConfirmCards(call.Opponent(), picked);
  if (!qualifies(call, picked)) return;
  picked.SetMaterial(c);
  Duel::Overlay(picked, c);
  if (Duel::SpecialSummon(picked, call.tp, {.type = SUMMON_TYPE_XYZ}) == 0) return;
  int mark = c.GetFieldID();
  picked.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = mark});
  picked.CompleteProcedure();
  aux::AtEndPhaseWhileMarked(c, call.tp, picked, id, mark, banish);
}

static void operation(const Call& call) {
  summon(call);
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 1, .count = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_NUMBER}, .xyz_number = 78};
}

}  // namespace c29085954
