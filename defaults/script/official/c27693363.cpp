// Must be Special Summoned from the Extra Deck by sending a Tuner and a non-Tuner you control whose
// Levels differ by exactly 1 to the Graveyard. If this card is Special Summoned: you can activate 1
// CARD_URSARCTIC_BIG_DIPPER from your Deck. You can only use this effect of this card's name once
// per turn. Once per turn: you can Tribute 1 Level 7 or higher monster; add 1 Ursarctic monster
// from your Graveyard to your hand, or Special Summon it.
#include <cstdlib>

#include "families/ursarctic.h"

namespace c27693363 {

constexpr Passcode id = 27693363;

static bool tuner_and_other(const Group& pair) {
  if (pair.size() != 2) return pair.size() < 2;
  Card a = pair[0], b = pair[1];
  return a.IsType(TYPE_TUNER) != b.IsType(TYPE_TUNER) && std::abs(a.GetLevel() - b.GetLevel()) == 1;
}

static const Price& materials() {
  static const Price price =
      price::ToGrave(Yours(LOCATION_MZONE, [](Card c) { return c.IsFaceup() && c.HasLevel(); }),
                     {.min = 2, .check = tuner_and_other});
  return price;
}

static Query dippers(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([tp = call.tp](Card c) {
    Effect activation = c.GetActivateEffect();
    return c.IsCode(CARD_URSARCTIC_BIG_DIPPER) && activation &&
           activation.IsActivatable(tp, {.location = true, .target = true});
  });
}

static bool fieldtg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(dippers(call));
}

static void fieldop(const Call& call) {
  Card dipper = step::SelectOne(call.tp, HINTMSG_TOFIELD, dippers(call));
  if (dipper) Duel::ActivateFieldSpell(dipper, call);
}

static Query recovered(const Call& call, bool room) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where(ursarctic::IsMonster)
      .Where([room, summonable = step::Summonable(call)](Card c) {
        return c.IsAbleToHand() || (room && summonable(c));
      });
}

static bool tribute_cost(const Call& call) {
  auto leaves_recovery = [call](Card c) {
    return c.IsLevelAbove(7) &&
           Duel::IsExistingMatchingCard(recovered(call, Duel::GetMZoneCount(call.tp, c) > 0));
  };
  return aux::PayWithTributes(call, {.filter = leaves_recovery});
}

static bool recovery_left(Effect, const Call& cost) {
  return Duel::IsExistingMatchingCard(recovered(cost, step::HasRoom(cost.tp)));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.count = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) {
  Card card =
      step::SelectOne(call.tp, aux::Stringid(id, 2), recovered(call, step::HasRoom(call.tp)));
  if (card) step::ToHandOrSummon(call, card, aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();
  PaidProcedure(c, LOCATION_EXTRA, materials()).AddProperty(EFFECT_FLAG_CANNOT_DISABLE).Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(fieldtg)
      .SetOperation(fieldop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Replaceable(tribute_cost, recovery_left))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_URSARCTIC_BIG_DIPPER},
          .listed_series = {SET_URSARCTIC}};
}

}  // namespace c27693363
