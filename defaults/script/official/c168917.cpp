// Once per turn: you can target 1 Vylon monster card you control that is an Equip Card; Special
// Summon it in Defense Position. Banish it when it leaves the field.
#include "families/vylon.h"

namespace c168917 {

constexpr Passcode id = 168917;

static bool sptg(const Call& call) {
  Query equips = Own(call.tp, LOCATION_SZONE)
                     .Where([](Card c) {
                       return vylon::Is(c) && c.IsMonsterCard() && c.IsEquipCard() && c.IsFaceup();
                     })
                     .Where(step::Summonable(call, {.position = POS_FACEUP_DEFENSE}));
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, equips);
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP_DEFENSE}) == 0) return;
  tc.RegisterEffect(SingleEffect(call.Handler(), EFFECT_LEAVE_FIELD_REDIRECT)
                        .SetDescription(aux::SystemString(3300))
                        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                        .SetValue(LOCATION_REMOVED)
                        .SetReset(RESET_EVENT | RESETS_REDIRECT),
                    true);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VYLON}}; }

}  // namespace c168917
