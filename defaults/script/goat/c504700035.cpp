// You can Normal Summon or Set this card by Tributing 1 monster; its original ATK becomes 2000.
// When this card is Tribute Summoned: you can target Beast monsters in your Graveyard, as many as
// the Tributes; return them to your hand.
#include "card_script.h"

namespace c504700035 {

constexpr Passcode id = 504700035;

static void baseop(const Group&, const Call& call) {
  ArrivalEffect(call.c, EFFECT_SET_BASE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(2000).Register();
}

static const TributeProcedure& one_tribute() {
  static const TributeProcedure procedure = {
      .min = 1, .only_way = true, .description = aux::Stringid(id, 0), .operation = baseop};
  return procedure;
}

// The number of Tributes is kept at the summon: a card that moves on before the window forgets it.
static bool thcon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsSummonType(SUMMON_TYPE_TRIBUTE)) return false;
  call.e.SetLabel(c.GetMaterialCount());
  return true;
}

static Query beasts(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsRace(RACE_BEAST) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  int count = call.e.GetLabel();
  if (call.chkc) return beasts(call).Matches(call.chkc);
  if (call.IsProbe()) return count > 0 && Duel::IsExistingTarget(beasts(call), count);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, beasts(call), count, count);
}

static void initial_effect(Card c) {
  // The only-way procedures, moved to stand beside the usual ways, whatever its Level.
  Effect summon = aux::AddNormalSummonProcedure(c, one_tribute());
  Effect summon_beside = summon.Clone();
  summon.Reset();
  summon_beside.SetCode(EFFECT_SUMMON_PROC).Register();
  Effect set = aux::AddNormalSetProcedure(c, one_tribute());
  Effect set_beside = set.Clone();
  set.Reset();
  set_beside.SetCode(EFFECT_SET_PROC).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700035
