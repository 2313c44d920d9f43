// All Machine monsters gain 200 ATK. Each time face-up Machines are destroyed, place 2 counters on
// this card. You can send this card to the Graveyard; target 1 Machine in your Graveyard whose
// Level is at most the number of counters this card had; Special Summon it.
#include "card_script.h"

namespace c25518020 {

constexpr Passcode id = 25518020;
constexpr CounterKind kCounter{0x1d};

static bool is_machine(Card c) { return c.IsRace(RACE_MACHINE); }

static bool ctcon(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousPosition(POS_FACEUP) &&
           (c.GetPreviousRaceOnField() & RACE_MACHINE);
  });
}

static void ctop(const Call& call) { call.Handler().AddCounter(kCounter, 2); }

static Query machines(const Call& call, int cap) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([cap](Card c) { return c.IsLevelBelow(cap) && is_machine(c); })
      .Where(step::Summonable(call));
}

static bool spcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToGraveAsCost();
  call.e.SetLabel(c.GetCounter(kCounter));
  Duel::SendtoGrave(c, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, machines(call, call.e.GetLabel()));
  if (call.IsProbe()) {
    return step::CanTargetWithRoom(call, machines(call, call.Handler().GetCounter(kCounter)));
  }
  Group g = step::Target(call.tp, HINTMSG_SPSUMMON, machines(call, call.e.GetLabel()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(g));
  return true;
}

static void spop(const Call& call) { step::SummonTarget(call); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  Activation(c).Register();
  MonstersEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK, Side::Both, is_machine)
      .SetValue(200)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(ctcon)
      .SetOperation(ctop)
      .Register();
  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .counter_list = {kCounter}}; }

}  // namespace c25518020
