// Reveal 1 Ultimate Crystal monster in your hand, or while you control one: activate 1 of these
// effects; add to your hand or send to the Graveyard 1 Rainbow Bridge card or the card it names
// from your Deck, or Special Summon 1 Crystal Beast monster card from your hand, Deck, Graveyard or
// Spell & Trap Zone. If you revealed nothing, you can activate both in sequence. You can activate
// only 1 card with this name per turn.
#include "families/crystal.h"

namespace c12877076 {

// Splits one activation into steps that pass state through the effect's label. The cost clears the
// label and sets it to 1 after a reveal; the target step reads that to decide whether doing both
// may be offered, then overwrites it with the chosen branch, which the operation reads at
// resolution. The label thus changes meaning between steps, and they must run in that order.
constexpr Passcode id = 12877076;
constexpr Passcode kNamed = 40854824;
constexpr Location kSummonPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE | LOCATION_SZONE;

// The values match the positions of the options passed to SelectEffect in target, so reordering
// either one breaks the other.
enum Choice { kSearch = 1, kSummon = 2, kBoth = 3 };

static Query hidden_ultimates(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return crystal::IsUltimate(c) && c.IsMonster() && !c.IsPublic();
  });
}

static bool controls_ultimate(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && crystal::IsUltimate(c);
  }));
}

static bool cost(const Call& call) {
  bool reveal = Duel::IsExistingMatchingCard(hidden_ultimates(call));
  bool control = controls_ultimate(call);
  if (call.IsProbe()) return reveal || control;
  call.e.SetLabel(0);
  // The question is asked only when both ways to pay exist. Without a face-up Ultimate Crystal
  // monster the reveal is mandatory, as nothing else meets the cost.
  if (reveal && (!control || Duel::SelectYesNo(call.tp, aux::Stringid(id, 0)))) {
    Card shown = step::SelectOne(call.tp, HINTMSG_CONFIRM, hidden_ultimates(call));
    Duel::ConfirmCards(call.Opponent(), shown);
    Duel::ShuffleHand(call.tp);
    call.e.SetLabel(1);
  }
  return true;
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return (c.IsSetCard(SET_RAINBOW_BRIDGE) || c.IsCode(kNamed)) &&
           (c.IsAbleToHand() || c.IsAbleToGrave());
  });
}

static Filter summonable(const Call& call) {
  return [e = call.e, tp = call.tp](Card c) {
    // The original type is tested because a monster card lying in the Spell & Trap Zone need not
    // count as a monster there.
    return crystal::IsBeast(c) && c.IsOriginalType(TYPE_MONSTER) && c.IsCanBeSpecialSummoned(e, tp);
  };
}

// Activation passes false for guarded and resolution passes true, so the Necrovalley check applies
// only when the card is really about to be summoned.
static bool can_summon(const Call& call, bool guarded) {
  Filter filter = summonable(call);
  return step::HasRoom(call.tp) &&
         Duel::IsExistingMatchingCard(
             Own(call.tp, kSummonPlaces).Where(guarded ? aux::NecroValleyFilter(filter) : filter));
}

static bool target(const Call& call) {
  bool search = Duel::IsExistingMatchingCard(searched(call));
  bool summon = can_summon(call, false);
  if (call.IsProbe()) return search || summon;
  // Doing both needs both halves to be possible and a label of 0. After a reveal the label is 1,
  // so even with search and summon both true only the first two options are open.
  int choice = Duel::SelectEffect(
      call.tp, {{search, aux::Stringid(id, 1)},
                {summon, aux::Stringid(id, 2)},
                {search && summon && call.e.GetLabel() == 0, aux::Stringid(id, 3)}});
  Category searching = CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TOGRAVE;
  if (choice == kSearch) call.e.SetCategory(searching);
  if (choice == kSummon) call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
  if (choice == kBoth) call.e.SetCategory(searching | CATEGORY_SPECIAL_SUMMON);
  if (choice == kSummon || choice == kBoth) {
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, kSummonPlaces));
  }
  if (choice == kSearch || choice == kBoth) {
    // Both outcomes are declared as merely possible, since hand or Graveyard is picked at
    // resolution.
    Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  }
  call.e.SetLabel(choice);
  return true;
}

static void activate(const Call& call) {
  int choice = call.e.GetLabel();
  bool searched_one = false;
  if ((choice == kSearch || choice == kBoth) && Duel::IsExistingMatchingCard(searched(call))) {
    if (Card tc = step::SelectOne(call.tp, aux::Stringid(id, 4), searched(call))) {
      aux::ToHandOrElse(tc, call.tp);
      searched_one = true;
    }
  }
  // Tested after the search has resolved, so it sees the updated hand, Deck and Graveyard. With
  // kBoth, a search that finds nothing doesn't stop the summon.
  if ((choice == kSummon || choice == kBoth) && can_summon(call, true)) {
    Card tc = step::SelectOne(
        call.tp, HINTMSG_SPSUMMON,
        Own(call.tp, kSummonPlaces).Where(aux::NecroValleyFilter(summonable(call))));
    if (!tc) return;
    // Separates the two halves in time, which matters only if the first one took place.
    if (searched_one) Duel::BreakEffect();
    Duel::SpecialSummon(tc, call.tp, {.position = POS_FACEUP});
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed},
          .listed_series = {SET_CRYSTAL_BEAST, SET_ULTIMATE_CRYSTAL, SET_RAINBOW_BRIDGE}};
}

}  // namespace c12877076
