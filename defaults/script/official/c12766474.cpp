// You can Tribute DARK monsters; Special Summon this card from your hand, and it gains 500 ATK for
// each. If this card is Normal or Special Summoned: you can target 1 Level 5 or higher DARK monster
// in your Graveyard; add it to your hand. You cannot Special Summon monsters, except DARK monsters,
// the turn you activate either effect. Each effect once per turn.
#include "card_script.h"
#include "tribute_costs.h"

namespace c12766474 {

constexpr Passcode id = 12766474;

static bool dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

// The oath shows its hint by itself, not through the lock.
static Callback Gate() {
  Callback oath = Cost::SummonOnly(id, dark);
  return [oath](const Call& call) -> bool {
    if (call.IsProbe()) return static_cast<bool>(oath(call));
    oath(call);
    aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1));
    return true;
  };
}

static bool spcost(const Call& call, const Callback& gate) {
  TributeOptions tribute = {.filter = dark, .check = aux::ReleaseCheckMMZ(call.tp)};
  if (call.IsProbe())
    return static_cast<bool>(gate(call)) && Duel::CheckReleaseGroupCost(call.tp, tribute);
  gate(call);
  tribute.max = 99;
  call.e.SetLabel(Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute), REASON_COST));
  return true;
}

static void spop(const Call& call) {
  if (step::SummonSelf(call)) {
    step::Give(call.Handler(), call.Handler(), EFFECT_UPDATE_ATTACK, 500 * call.e.GetLabel());
  }
}

static bool thfilter(Card c) { return c.IsLevelAbove(5) && dark(c); }

static void initial_effect(Card c) {
  Callback gate = Gate();

  Ignition(c, LOCATION_HAND)
      .SetCost([gate](const Call& call) { return spcost(call, gate); })
      .Does(action::SummonSelfIntoFreedZone())
      .SetOperation(spop)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetCost(gate)
      .Does(action::ReturnTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12766474
