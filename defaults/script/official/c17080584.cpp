// Tribute this card from your hand with 1 other Atlantean or Mermail card: add a Level 7 Fish, Sea
// Serpent or Aqua monster from your Deck to your hand, or Special Summon it; you cannot Special
// Summon from the Extra Deck, except WATER monsters, for the rest of the turn. During your
// opponent's turn, banish this card from your Graveyard and discard 1 card: draw 1 card. Each once
// per turn.
#include "families/atlantean.h"

namespace c17080584 {

// Registers two effects with separate limits, one that pays from the hand to fetch a Deck monster
// and one that pays from the Graveyard to draw. In the first, deckfilter decides which Deck
// monsters qualify and fromdeck wraps it as a query that cost, target and operation share, each
// passing its own answer to whether a Monster Zone is available. The effect's label links thcost
// to thtg, so the cost has to be checked before the target.
constexpr Passcode id = 17080584;

// With zone false, a monster that cannot be added to the hand is refused even if it could be
// summoned.
static bool deckfilter(Card c, const Call& call, bool zone) {
  return c.IsLevel(7) && c.IsRace(RACE_FISH | RACE_SEASERPENT | RACE_AQUA) &&
         (c.IsAbleToHand() || (zone && c.IsCanBeSpecialSummoned(call.e, call.tp)));
}

static Query fromdeck(const Call& call, bool zone) {
  return Own(call.tp, LOCATION_DECK).Where([call, zone](Card c) {
    return deckfilter(c, call, zone);
  });
}

static bool relfilter(Card c, const Call& call) {
  // Zones are counted as if c had already left the field: with all zones full, tributing a monster
  // from there still lets a summon-only Deck monster qualify, while tributing from the hand does
  // not.
  return c.IsSetCard({SET_ATLANTEAN, SET_MERMAIL}) && (c.IsFaceup() || c.IsControler(call.tp)) &&
         Duel::IsExistingMatchingCard(fromdeck(call, Duel::GetMZoneCount(call.tp, c) > 0));
}

static bool thcost(const Call& call) {
  // Set on probes too, because thtg's probe reads it to learn that relfilter has already tested
  // the Deck.
  call.e.SetLabel(1);
  TributeOptions options = {
      .filter = [call](Card c) { return relfilter(c, call); },
      .from_hand = true,
      .except = call.Handler(),
  };
  if (call.IsProbe()) {
    return call.Handler().IsReleasable() && Duel::CheckReleaseGroupCost(call.tp, options);
  }
  // The handler is excluded from the choice and added here, so it is released together with the
  // chosen card.
  Group tributes = Duel::SelectReleaseGroupCost(call.tp, options).AddCard(call.Handler());
  Duel::Release(tributes, REASON_COST);
  return true;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    // Label 1 means the tribute's freed zone was already weighed, so a full field must not fail
    // the check here. Clearing the label makes a later probe without the cost rely on HasRoom.
    bool zone = call.e.GetLabel() == 1 || step::HasRoom(call.tp);
    call.e.SetLabel(0);
    return Duel::IsExistingMatchingCard(fromdeck(call, zone));
  }
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  // Room is counted afresh at resolution; without any, only monsters that can go to the hand are
  // offered.
  bool zone = step::HasRoom(call.tp);
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 2), fromdeck(call, zone));
  if (card) step::ToHandOrSummon(call, card, aux::Stringid(id, 3));
  // Applies even if no card was picked.
  step::LockExtraDeckExcept(call, {.attribute = ATTRIBUTE_WATER}, aux::Stringid(id, 4));
}

static bool drcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool discardable(Card c) { return c.IsDiscardable() && c.IsAbleToGraveAsCost(); }

static bool drcost(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(discardable));
  }
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST);
  Duel::DiscardHand(call.tp, discardable, 1, 1, REASON_COST | REASON_DISCARD);
  return true;
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(drcon)
      .SetCost(drcost)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_ATLANTEAN, SET_MERMAIL}};
}

}  // namespace c17080584
