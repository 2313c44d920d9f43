// If there are no Spells or Traps in your Graveyard, you can Special Summon this card from your
// hand. You can only Special Summon this way once per turn. If there are no Spells or Traps in your
// Graveyard (Quick Effect): you can Tribute this card, then target 1 Spell or Trap in your
// opponent's Graveyard; Set it on your field, but banish it when it leaves the field. You can use
// this effect of this card's name only once per turn.
#include "families/superheavy_samurai.h"

namespace c10333641 {

constexpr Passcode id = 10333641;
constexpr StringId kBanishedText = aux::SystemString(3300);

static bool grave_clear(const Call& call) { return superheavy_samurai::GraveIsClear(call.tp); }

static bool settg(const Call& call) {
  Query spells = Opposing(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSpellTrap() && c.IsSSetable();
  });
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, spells);
}

static void setop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !tc.IsSSetable() || Duel::SSet(call.tp, tc) == 0) return;
  Effect redirect = SingleEffect(call.Handler(), EFFECT_LEAVE_FIELD_REDIRECT)
                        .SetDescription(kBanishedText)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                        .SetValue(LOCATION_REMOVED)
                        .SetReset(RESET_EVENT | RESETS_REDIRECT);
  tc.RegisterEffect(redirect, /*forced=*/true);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, grave_clear)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(grave_clear)
      .SetCost(Cost::SelfTribute)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SUPERHEAVY_SAMURAI}};
}

}  // namespace c10333641
