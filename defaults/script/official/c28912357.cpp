// 2 Level 4 Machine monsters. Once per turn: you can detach 1 material from this card; add 1 Level
// 4 or lower Machine monster from your Deck or Graveyard to your hand. If this face-up card leaves
// the field: you can target 1 Level 3 or lower Geargia monster in your Graveyard; Special Summon
// it.
#include "card_script.h"
#include "families/geargia.h"

namespace c28912357 {

constexpr Passcode id = 28912357;

static bool thfilter(Card c) {
  return c.IsRace(RACE_MACHINE) && c.IsLevelBelow(4) && c.IsAbleToHand();
}

static Query machines(Player tp) { return Own(tp, LOCATION_GRAVE | LOCATION_DECK).Where(thfilter); }

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(machines(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, machines(call.tp)));
  if (!tc) return;
  step::AddToHand(call.tp, tc);
  Duel::ShuffleDeck(call.tp);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool spfilter(Card c) { return geargia::IsMember(c) && c.IsLevelBelow(3); }

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetToSummon(call, Own(call.tp, LOCATION_GRAVE).Where(spfilter));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_MACHINE), .level = 4, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEARGIA}};
}

}  // namespace c28912357
