// Each time a Yosenju monster is Normal or Special Summoned: place 1 counter on this card. Once per
// turn by name: you can remove 1 counter from this card; Yosenju monsters you control gain 300 ATK
// until the end of this turn. Or remove 3 counters; add 1 Yosenju card from your Deck or Graveyard
// to your hand.
#include "families/yosenju.h"

namespace c27918963 {

constexpr Passcode id = 27918963;

static bool ctrcon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsFaceup() && yosenju::Is(c); });
}

static void ctrop(const Call& call) { call.Handler().AddCounter(yosenju::kCounter, 1); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return yosenju::Is(c) && c.IsAbleToHand();
  });
}

static bool can_raise(const Call& call) {
  return call.Handler().IsCanRemoveCounter(call.tp, yosenju::kCounter, 1, REASON_COST) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(yosenju::IsFaceupMonster));
}

static bool can_search(const Call& call) {
  return call.Handler().IsCanRemoveCounter(call.tp, yosenju::kCounter, 3, REASON_COST) &&
         Duel::IsExistingMatchingCard(searched(call));
}

static bool cost(const Call& call) {
  bool raise = can_raise(call), search = can_search(call);
  if (call.IsProbe()) return raise || search;
  std::vector<StringId> options;
  if (raise) options.push_back(aux::Stringid(id, 1));
  if (search) options.push_back(aux::Stringid(id, 2));
  int chosen = Duel::SelectOption(call.tp, options);
  int option = raise && chosen == 0 ? 0 : 1;
  call.e.SetLabel(option);
  if (option == 0) {
    call.e.SetCategory(CATEGORY_ATKCHANGE);
    call.Handler().RemoveCounter(call.tp, yosenju::kCounter, 1, REASON_COST);
  } else {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH);
    call.Handler().RemoveCounter(call.tp, yosenju::kCounter, 3, REASON_COST);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  }
  return true;
}

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (call.e.GetLabel() == 0) {
    yosenju::RaiseAll(call, 300, RESETS_STANDARD_PHASE_END);
  } else {
    step::AddToHand(call.tp, searched(call).Where(aux::NecroValleyFilter()));
  }
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(yosenju::kCounter);

  Activation(c).Register();

  Watcher(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(ctrcon)
      .SetOperation(ctrop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_YOSENJU},
          .counter_place_list = {yosenju::kCounter}};
}

}  // namespace c27918963
