// Tribute 2 monsters, including a Dinosaur: Special Summon 1 Level 5 or higher Dinosaur monster
// with ATK at least their combined ATK from your Deck or Extra Deck. For the rest of this turn you
// cannot Special Summon from the Extra Deck, except Dragon, Dinosaur, Sea Serpent or Wyrm monsters.
// You can activate only 1 card with this name per turn.
#include "card_script.h"

namespace c23969415 {

constexpr Passcode id = 23969415;
constexpr Race kAllowed = RACE_DRAGON | RACE_DINOSAUR | RACE_SEASERPENT | RACE_WYRM;

// The cost leaves this mark for the target, which pays the Tributes.
constexpr int kCostRan = -100;

static bool cost(const Call& call) {
  call.e.SetLabel(kCostRan);
  return true;
}

static Query dinosaurs(const Call& call, const Group& leaving, int attack) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA)
      .Where([tp, leaving, attack](Card c) {
        if (!c.IsAttackAbove(attack) || !c.IsRace(RACE_DINOSAUR) || !c.IsLevelAbove(5)) {
          return false;
        }
        return c.IsLocation(LOCATION_DECK) ? Duel::GetMZoneCount(tp, leaving) > 0
                                           : Duel::GetLocationCountFromEx(tp, leaving, c) > 0;
      })
      .Where(step::Summonable(call));
}

static TributeOptions tributes(const Call& call) {
  auto check = [call](const Group& g) {
    return g.IsExists([](Card c) { return c.IsRace(RACE_DINOSAUR); }) &&
           Duel::IsExistingMatchingCard(dinosaurs(call, g, g.GetSum(&Card::GetAttack)));
  };
  return {.min = 2, .max = 2, .from_hand = true, .check = check};
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.e.GetLabel() != kCostRan) return false;
    call.e.SetLabel(0);
    return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  }
  Group paid = Duel::SelectReleaseGroupCost(call.tp, tributes(call));
  call.e.SetLabel(paid.GetSum(&Card::GetAttack));
  Duel::Release(paid, REASON_COST);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_EXTRA));
  return true;
}

static bool is_forbidden(Card c) { return !c.IsRace(kAllowed); }

static void activate(const Call& call) {
  Card dinosaur =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, dinosaurs(call, {}, call.e.GetLabel()));
  if (dinosaur) Duel::SpecialSummon(dinosaur, call.tp);
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  step::LockSpecialSummons(
      call, [](Card c) { return c.IsLocation(LOCATION_EXTRA) && is_forbidden(c); },
      aux::Stringid(id, 1));
  aux::addTempLizardCheck(call.Handler(), call.tp, is_forbidden);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23969415
