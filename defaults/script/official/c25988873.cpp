// If this card is Normal Summoned: you can Special Summon 1 Dragunity Winged Beast monster from
// your hand, and if you do, equip this card to it. A monster equipped with this card is also a
// Tuner.
#include "card_script.h"
#include "families/dragunity.h"

namespace c25988873 {

constexpr Passcode id = 25988873;

static Query bodies(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(dragunity::IsWingedBeast).Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0 &&
           dragunity::HasEquipRoom(call.tp) && Duel::IsExistingMatchingCard(bodies(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card body = step::SelectOne(call.tp, HINTMSG_SPSUMMON, bodies(call));
  if (!body) return;
  Duel::SpecialSummon(body, call.tp);
  Card c = step::FaceupSelf(call);
  if (!c || !c.IsControler(call.tp) || !dragunity::HasEquipRoom(call.tp)) return;
  Duel::BreakEffect();
  if (!Duel::Equip(call.tp, c, body, {.face_up = false})) return;
  dragunity::LimitTo(c, body, EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_EQUIP)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  EquipEffect(c, EFFECT_ADD_TYPE).SetValue(TYPE_TUNER).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGUNITY}};
}

}  // namespace c25988873
