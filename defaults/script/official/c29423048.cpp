// 2 Level 4 monsters. Detach 1 material: add a Pyro from the Deck to the hand, or send it to the
// Graveyard. If this card is banished while you control a Pyro: Special Summon it, and this turn it
// gains 100 ATK for each of your face-up banished monsters. Each once per turn by name.
#include "card_script.h"

namespace c29423048 {

constexpr Passcode id = 29423048;

static bool is_pyro(Card c) { return c.IsRace(RACE_PYRO); }
static bool thfilter(Card c) { return is_pyro(c) && (c.IsAbleToHand() || c.IsAbleToGrave()); }
static Query thcards(Player tp) { return Own(tp, LOCATION_DECK).Where(thfilter); }

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(thcards(call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  aux::ToHandOrElse(step::Select(call.tp, aux::Stringid(id, 2), thcards(call.tp)), call.tp);
}

static bool sptg(const Call& call) {
  if (!call.IsProbe()) return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Query pyros = Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_pyro));
  return step::CanSummonSelf(call) && Duel::IsExistingMatchingCard(pyros);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummonStep(c, call.tp)) {
    Query banished = Own(call.tp, LOCATION_REMOVED).Where(aux::FaceupFilter(&Card::IsMonster));
    int count = Duel::GetMatchingGroupCount(banished);
    if (count > 0) c.UpdateAttack(100 * count, RESETS_STANDARD_PHASE_END);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29423048
