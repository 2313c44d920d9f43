// You can Tribute 1 monster; Special Summon this card from your hand. Gains 300 ATK for each
// face-up Continuous Trap on the field and in the Graveyards. You can Tribute 1 Fairy, Fiend or
// Reptile: add 1 Continuous Trap from your Deck to your hand, then you cannot Special Summon for
// the rest of the turn. Each effect once per turn.
#include "card_script.h"
#include "tribute_costs.h"

namespace c23099524 {

constexpr Passcode id = 23099524;

static bool spcost(const Call& call) {
  TributeOptions tribute = {.check = aux::ReleaseCheckMMZ(call.tp)};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tribute);
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute), REASON_COST);
  return true;
}

static bool trap(Card c) { return c.IsFaceup() && c.IsContinuousTrap(); }

static int atkval(Effect) {
  return 300 * Duel::GetMatchingGroupCount(Both(LOCATION_ONFIELD | LOCATION_GRAVE).Where(trap));
}

static bool thfilter(Card c) { return c.IsContinuousTrap() && c.IsAbleToHand(); }
static Query traps(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(thfilter); }

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(traps(call));
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, traps(call));
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(spcost)
      .Does(action::SummonSelfIntoFreedZone())
      .SetCountLimit(1, {id, 0})
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(
          Cost::Tribute(1, [](Card m) { return m.IsRace(RACE_FAIRY | RACE_FIEND | RACE_REPTILE); }))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(thtg)
      .SetOperation(thop)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23099524
