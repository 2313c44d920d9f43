// You can Tribute Summon or Set this card with 1 Tribute; its original ATK becomes 2000. When
// Tribute Summoned: target as many Beasts in your Graveyard as it had Tributes; return them to the
// hand.
#include "card_script.h"

namespace c22996376 {

constexpr Passcode id = 22996376;

static void otop(const Group&, const Call& call) {
  ArrivalEffect(call.c, EFFECT_SET_BASE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(2000).Register();
}

static bool is_beast(Card c) { return c.IsRace(RACE_BEAST); }

// The Tributes are counted as the summon ends, for this card may move on before its trigger's link
// is made and then forget them.
static bool thcon(const Call& call) {
  Card c = call.Handler();
  if (!c.IsTributeSummoned()) return false;
  call.e.SetLabel(c.GetMaterialCount());
  return true;
}

static bool thtg(const Call& call) {
  int count = call.e.GetLabel();
  if (call.IsProbe() && !call.chkc && count == 0) return false;
  Query beasts = Own(call.tp, LOCATION_GRAVE).Where(is_beast).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, beasts, count);
}

static void thop(const Call& call) {
  Duel::SendtoHand(Duel::GetTargetCards(call.e).Filter(is_beast), REASON_EFFECT);
}

static void initial_effect(Card c) {
  TributeProcedure one = {.min = 1, .description = aux::Stringid(id, 0), .operation = otop};
  aux::AddNormalSummonProcedure(c, one);
  aux::AddNormalSetProcedure(c, one);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22996376
