// Target 1 Predaplant monster in your Graveyard: Special Summon it and equip it with this card.
// When this card leaves the field, destroy that monster.
#include "families/predaplant.h"

namespace c14463695 {

constexpr Passcode id = 14463695;

static bool sptg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE)
                       .Where([](Card c) { return predaplant::Is(c) && c.IsMonster(); })
                       .Where(step::Summonable(call));
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingTarget(monsters);
  step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, monsters);
  return step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (c && tc && Duel::SpecialSummonStep(tc, call.tp)) {
    Duel::Equip(call.tp, c, tc);
    step::LimitEquipTo(c, tc);
  }
  Duel::SpecialSummonComplete();
}

static void record(const Call& call) { call.e.SetLabel(call.Handler().IsDisabled() ? 1 : 0); }

static void desop(const Call& call) {
  if (call.e.GetLabelObject<Effect>().GetLabel() != 0) return;
  Card tc = call.Handler().GetFirstCardTarget();
  if (tc && tc.IsLocation(LOCATION_MZONE)) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // A card that has left the field is no longer negated, so that is noted beforehand.
  Effect check = Watcher(c, EVENT_LEAVE_FIELD_P)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                     .SetOperation(record)
                     .Register();
  Watcher(c, EVENT_LEAVE_FIELD).SetLabelObject(check).SetOperation(desop).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PREDAPLANT}};
}

}  // namespace c14463695
