// 1 Tuner + 1 or more non-Tuner monsters. If Synchro Summoned: banish Traps from your Graveyard to
// banish as many cards on the field. During the End Phase: target 1 or 2 face-up Ashtra cards in
// your Graveyard or banishment; add each to your hand or Set it, and with 2 targets shuffle this
// card into the Extra Deck. Each once per turn.
#include "families/ashtra.h"

namespace c17020474 {

constexpr Passcode id = 17020474;

// Carries the number of Traps paid in rmcost to rmtg and rmop through the effect's chain data.
struct Banishing {
  int banish_count = 0;
};
// Keeps how many targets were chosen at activation, since some may be gone when recop runs.
struct Recovering {
  int number_of_targets = 0;
};

static Query banishable(const Call&) { return Both(LOCATION_ONFIELD).Where(&Card::IsAbleToRemove); }

static bool trapfilter(Card c) { return c.IsTrap() && c.IsAbleToRemoveAsCost(); }

static bool rmcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static bool rmcost(const Call& call) {
  Query traps = Own(call.tp, LOCATION_GRAVE).Where(trapfilter);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(traps);
  // Caps the payment at what can be banished in return: with 5 Traps but 3 cards on the field, 1
  // to 3 may be paid. The floor of 1 keeps the maximum from dropping below the minimum.
  int most = Duel::GetMatchingGroupCount(banishable(call));
  Group paid = step::Select(call.tp, HINTMSG_REMOVE, traps, 1, std::max(most, 1));
  // Stores the number Remove reports as banished, not the number selected.
  call.e.GetChainData<Banishing>().banish_count = Duel::Remove(paid, POS_FACEUP, REASON_COST);
  return true;
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  int count = call.e.GetChainData<Banishing>().banish_count;
  Duel::SetOperationInfo(CATEGORY_REMOVE,
                         {.count = count, .player = PLAYER_EITHER, .param = LOCATION_ONFIELD});
  return true;
}

static void rmop(const Call& call) {
  int count = call.e.GetChainData<Banishing>().banish_count;
  Group cards = Duel::GetMatchingGroup(banishable(call));
  // All or nothing: if 3 were paid for and only 2 cards can still be banished, none are.
  if (count <= 0 || cards.size() < count) return;
  Group chosen = step::Select(call.tp, HINTMSG_REMOVE, cards, count, count);
  if (chosen.size() != count) return;
  Duel::HintSelection(chosen);
  Duel::Remove(chosen, POS_FACEUP, REASON_EFFECT);
}

constexpr SummonOptions kSet = {.position = POS_FACEDOWN_DEFENSE};

// A monster is set by a face-down Special Summon and so needs a monster zone; a Trap goes through
// the normal Set check. Other card types are refused.
static bool can_set(Card c, const Call& call) {
  if (c.IsMonster()) {
    return step::HasRoom(call.tp) && c.IsCanBeSpecialSummoned(call.e, call.tp, kSet);
  }
  return c.IsTrap() && c.IsSSetable();
}

// The face-up test matters for banished cards, which can lie face-down. A card must also have at
// least one possible outcome, hand or Set.
static bool candidate(Card c, const Call& call) {
  if (!c.IsFaceup() || !ashtra::IsMember(c)) return false;
  if (!c.IsMonster() && !c.IsTrap()) return false;
  return c.IsAbleToHand() || can_set(c, call);
}

static bool rectg(const Call& call) {
  Query candidates = Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([call](Card c) {
    return candidate(c, call);
  });
  if (call.IsProbe()) return step::CanTarget(call, candidates);
  bool to_extra = call.Handler().IsAbleToExtra();
  int monster_zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  int spell_zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  // Two targets are allowed only if this card can return to the Extra Deck. If one can go to the
  // hand, the other is already valid alone. Otherwise both must fit: two monsters with one free
  // monster zone give 2 <= 1 and are rejected.
  auto check = [=](const Group& g) {
    if (g.size() == 2 && !to_extra) return false;
    if (g.IsExists(&Card::IsAbleToHand)) return true;
    return g.FilterCount(&Card::IsMonster) <= monster_zones &&
           g.FilterCount(&Card::IsTrap) <= spell_zones;
  };
  Group pool = Duel::GetTargetGroup(candidates);
  Group targets = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = 2, .check = check, .hint = aux::Stringid(id, 2)});
  Duel::SetTargetCard(targets);
  Duel::SetPossibleOperationInfo(CATEGORY_SET, TheCards(targets));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, TheCards(targets));
  Group monsters = targets.Filter(&Card::IsMonster);
  if (!monsters.empty()) {
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = monsters, .count = 1});
  }
  Group buried = targets.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
  if (!buried.empty()) Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.cards = buried, .count = 1});
  if (targets.size() == 2) Duel::SetOperationInfo(CATEGORY_TOEXTRA, TheCards(call.Handler()));
  call.e.GetChainData<Recovering>().number_of_targets = targets.size();
  return true;
}

// Handles the remaining targets one at a time, then returns this card if two were originally
// chosen.
static void recop(const Call& call) {
  Group left = Duel::GetTargetCards(call.e);
  int passes = left.size();
  if (passes == 0) return;
  bool any = false;
  for (int pass = 1; pass <= passes; ++pass) {
    Card card;
    // With two targets left the player picks which goes first; the next pass takes the other.
    if (left.size() == 2) {
      card = step::SelectOne(call.tp, aux::Stringid(id, 2), left);
      Duel::HintSelection(card);
      left.RemoveCard(card);
    } else {
      card = left.GetFirst();
      if (pass == 2) Duel::HintSelection(card);
    }
    bool placed = false;
    auto set = [&](Card c) {
      if (c.IsMonster()) {
        // Only a summon step: it stays open until SpecialSummonComplete after the loop, so two
        // monsters arrive together.
        placed = Duel::SpecialSummonStep(c, call.tp, kSet);
        if (placed) Duel::ConfirmCards(call.Opponent(), c);
      } else {
        placed = Duel::SSet(call.tp, c) > 0;
      }
    };
    // Worked out afresh in each pass, because the first card may have taken the last free zone.
    bool settable = can_set(card, call);
    bool to_hand = aux::ToHandOrElse(
        card, call.tp, {[settable](Card) { return settable; }, set, aux::Stringid(id, 3)});
    if (card.IsLocation(LOCATION_HAND)) Duel::ShuffleHand(call.tp);
    any = any || to_hand || placed;
  }
  Duel::SpecialSummonComplete();
  Card c = step::RelatedSelf(call);
  // Compares the number chosen, not the number left: if 2 were targeted, one was lost and the
  // other was added or Set, this card still returns.
  if (!any || !c || call.e.GetChainData<Recovering>().number_of_targets != 2) return;
  Duel::BreakEffect();
  // A Synchro Monster sent to the Deck goes to the Extra Deck instead.
  Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(rmcon)
      .SetCost(rmcost)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SET | CATEGORY_LEAVE_GRAVE | CATEGORY_TOEXTRA)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ASHTRA}};
}

}  // namespace c17020474
