// Target 1 Spell or Trap you control: destroy it, then Set 1 Normal Trap from your Deck, except a
// card of this name. While you have 3 or more Traps in your Graveyard, it can be activated this
// turn. You can activate only 1 card of this name per turn.
#include "families/recovery_and_sets.h"

namespace c22377092 {

constexpr Passcode id = 22377092;

static Filter setfilter(bool ignore_zone) {
  return [ignore_zone](Card c) {
    return c.IsNormalTrap() && c.IsSSetable(ignore_zone) && !c.IsCode(id);
  };
}

// The Spell & Trap Zones that will be free to Set in: the activated card takes one of them.
static int free_zones(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  if (!call.Handler().IsLocation(LOCATION_SZONE) && call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) --zones;
  return zones;
}

static Filter desfilter(Player tp, int zones) {
  return [tp, zones](Card c) {
    int freed = zones + (c.IsLocation(LOCATION_STZONE) ? 1 : 0);
    return c.IsSpellTrap() &&
           Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(setfilter(freed > 0)));
  };
}

static bool target(const Call& call) {
  Query targets = Own(call.tp, LOCATION_ONFIELD)
                      .Where(desfilter(call.tp, free_zones(call)))
                      .Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, targets, 1, 1, call.tp);
}

static bool enough_traps(Effect e) {
  return Duel::GetMatchingGroupCount(
             Own(e.GetLabel<Player>(), LOCATION_GRAVE).Where(&Card::IsTrap)) >= 3;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0 ||
      Duel::GetLocationCount(call.tp, LOCATION_SZONE) == 0) {
    return;
  }
  Card trap =
      recovery_and_sets::SetOne(call.tp, Own(call.tp, LOCATION_DECK).Where(setfilter(false)));
  if (!trap) return;
  recovery_and_sets::AllowInSetTurn(call.Handler(), trap, aux::Stringid(id, 1),
                                    RESETS_STANDARD_PHASE_END, enough_traps)
      .SetLabel(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c22377092
