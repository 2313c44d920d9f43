// Target 1 face-up Fish you control: destroy it, and if you do, add 1 monster of its name from your
// Deck to your hand; if you controlled a Fish Synchro Monster as you activated this card, you can
// Special Summon it instead. Banish this card from your Graveyard, then target 2 Fish of one name
// there: put 1 on the bottom of the Deck, and if you do, Special Summon the other. Each once per
// turn by name.
#include "card_script.h"

namespace c21579049 {

// Gives the card two effects, wired up in initial_effect: one trades a face-up Fish for a namesake
// from the Deck, the other splits a same-name pair in the Graveyard between Deck and field. For
// the first, destg settles at activation whether a summon is on offer and hands that to desop
// through the effect's label; both search with namesakes. For the second, sptg fixes the pair as
// targets, but spop lets the player decide only on resolution which one goes back.
constexpr Passcode id = 21579049;

static bool is_faceup_fish(Card c) { return c.IsFaceup() && c.IsRace(RACE_FISH); }

// The lambda captures by value because the returned Query runs after this function's locals are
// gone.
static Query namesakes(const Call& call, Passcode name, bool may_summon) {
  return Own(call.tp, LOCATION_DECK).Where([=, summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsCode(name) && (c.IsAbleToHand() || (may_summon && summonable(c)));
  });
}

static bool destg(const Call& call) {
  Query fish = Own(call.tp, LOCATION_MZONE).Where(is_faceup_fish);
  // Read before anything is destroyed, so the Synchro may itself be the Fish that is targeted.
  bool may_summon = call.e.IsHasType(EFFECT_TYPE_ACTIVATE) &&
                    Duel::IsExistingMatchingCard(fish.Where(&Card::IsSynchroMonster));
  Query targets = fish.Where([&](Card c) {
    // Room is counted as if c had already left, so a target can free the zone that the summon
    // needs.
    return Duel::IsExistingMatchingCard(
        namesakes(call, c.GetCode(), may_summon && Duel::GetMZoneCount(call.tp, c) > 0));
  });
  if (call.IsProbe()) return step::CanTarget(call, targets);
  Group chosen = step::Target(call.tp, HINTMSG_DESTROY, targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(chosen, call.tp));
  OperationInfo from_deck = CardsFrom(1, PLAYER_0, LOCATION_DECK);
  if (may_summon) {
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, from_deck);
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, from_deck);
  } else {
    Duel::SetOperationInfo(CATEGORY_TOHAND, from_deck);
  }
  // Stored as 1 or 0; desop compares it with 1.
  call.e.SetLabel(may_summon);
  return true;
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || !is_faceup_fish(tc)) return;
  // Taken before the destruction, since a name changed on the field may not last beyond it.
  Passcode name = tc.GetCode();
  if (Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  // Room is checked again on the real field; without it, only namesakes that can go to the hand
  // qualify.
  bool may_summon = call.e.GetLabel() == 1 && step::HasRoom(call.tp);
  Card found = step::SelectOne(call.tp, may_summon ? aux::Stringid(id, 2) : HINTMSG_ATOHAND,
                               namesakes(call, name, may_summon));
  if (!found) return;
  if (may_summon && found.IsCanBeSpecialSummoned(call.e, call.tp)) {
    step::ToHandOrSummon(call, found, aux::Stringid(id, 3));
  } else {
    step::AddToHand(call.tp, found);
  }
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  Filter summonable = step::Summonable(call);
  // The group selection below does not target by itself, so targetability is tested here and
  // SetTargetCard records the pair.
  Group fish = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([&](Card c) {
    return c.IsRace(RACE_FISH) && c.IsCanBeEffectTarget(call.e) &&
           (c.IsAbleToDeck() || summonable(c));
  }));
  // One card must be summonable and the other returnable, in either order: two that can only
  // return to the Deck each pass the filter above but fail here.
  auto tradable = [&](const Group& g) {
    return g.size() == 2 && g.GetClassCount(&Card::GetCode) == 1 &&
           ((summonable(g[0]) && g[1].IsAbleToDeck()) || (summonable(g[1]) && g[0].IsAbleToDeck()));
  };
  Pick pick = {.min = 2, .check = tradable, .hint = HINTMSG_TARGET};
  if (call.IsProbe()) return step::HasRoom(call.tp) && aux::CanSelectGroup(fish, pick);
  Group pair = aux::SelectUnselectGroup(call.tp, fish, pick);
  Duel::SetTargetCard(pair);
  OperationInfo one_of_them = {.cards = pair, .count = 1, .player = call.tp};
  Duel::SetOperationInfo(CATEGORY_TODECK, one_of_them);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, one_of_them);
  return true;
}

static void spop(const Call& call) {
  Group pair = Duel::GetTargetCards(call.e);
  // Losing either target ends the effect, as each has its own part.
  if (pair.size() != 2) return;
  Card returned = step::SelectOne(call.tp, HINTMSG_TODECK, pair.Filter(&Card::IsAbleToDeck));
  if (!returned) return;
  Duel::HintSelection(returned);
  if (Duel::SendtoDeck(returned, SEQ_DECKBOTTOM, REASON_EFFECT) > 0 && step::HasRoom(call.tp)) {
    Duel::SpecialSummon(pair - returned, call.tp);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21579049
