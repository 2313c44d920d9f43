// You can Tribute Summon this card face-up with 2 to 12 Tributes. If Tribute Summoned: place 1
// counter on it for each Tribute. When the opponent activates a card or effect (Quick Effect):
// remove 1 of its counters; call a coin toss. If right, negate that effect; if wrong, halve this
// card's original ATK for the turn.
#include "card_script.h"

namespace c14556954 {

constexpr Passcode id = 14556954;
constexpr CounterKind COUNTER_VIP{0x21a};

// The Tributes are counted as the summon ends, for this card may move on before its trigger's link
// is made and then forget them.
static bool countercon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsTributeSummoned()) return false;
  call.e.SetLabel(c.GetMaterialCount());
  return true;
}

static bool countertg(const Call& call) {
  Card c = call.Handler();
  int count = call.e.GetLabel();
  if (call.IsProbe()) return count > 0 && c.IsCanAddCounter(COUNTER_VIP, count);
  return step::Declare(call, CATEGORY_COUNTER,
                       {.cards = c, .count = count, .player = call.tp, .param = COUNTER_VIP});
}

static void counterop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) c.AddCounter(COUNTER_VIP, call.e.GetLabel());
}

static bool cointg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_COIN, Amount(call.tp, 1));
  Duel::SetPossibleOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_ATKCHANGE, TheCards(call.Handler()));
  return true;
}

static void coinop(const Call& call) {
  if (Duel::CallCoin(call.tp)) {
    Duel::NegateEffect(call.ev);
  } else if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_SET_BASE_ATTACK, Half(c.GetBaseAttack()),
               RESETS_STANDARD_DISABLE_PHASE_END);
  }
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_VIP);
  aux::AddNormalSummonProcedure(c, {.min = 2, .max = 12, .description = aux::Stringid(id, 0)});

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(countercon)
      .SetTarget(countertg)
      .SetOperation(counterop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_COIN | CATEGORY_DISABLE | CATEGORY_ATKCHANGE)
      .SetCondition([](const Call& call) { return call.rp == call.Opponent(); })
      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_VIP, 1))
      .SetTarget(cointg)
      .SetOperation(coinop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .counter_place_list = {COUNTER_VIP},
          .toss_coin = true};
}

}  // namespace c14556954
