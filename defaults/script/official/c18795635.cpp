// Excavate cards from the top of your Deck until you excavate both a GMX monster and a Dinosaur
// card, and lose 400 Life Points for each excavated card. Then you can Fusion Summon 1 GMX Fusion
// monster from your Extra Deck, using only excavated monsters as material. Shuffle your Deck
// afterwards. You can activate only 1 card of this name per turn.
#include <algorithm>

#include "families/gmx.h"

namespace c18795635 {

constexpr Passcode id = 18795635;
constexpr int kLossPerCard = 400;

static bool with_another_dinosaur(Card c, const Group& deck) {
  return gmx::IsMonster(c) && (deck - c).IsExists(gmx::IsDinosaur);
}

static Group gmx_monsters(const Group& deck) {
  return deck.Filter([deck](Card c) { return with_another_dinosaur(c, deck); });
}

static Group excavated_monsters(const Call& call) { return call.e.GetLabelObject<Group>(); }

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = gmx::Is,
                                          .matfilter = [](Card) { return false; },
                                          .extrafil = excavated_monsters};
  return options;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return !gmx_monsters(Duel::GetFieldGroup(call.tp, LOCATION_DECK)).empty();
  }
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static int top_most(const Group& cards) { return cards.GetMaxGroup(&Card::GetSequence).value; }

static void pay_for(Player player, int excavated) {
  Duel::SetLP(player, Duel::GetLP(player) - kLossPerCard * excavated);
}

static void activate(const Call& call) {
  Group deck = Duel::GetFieldGroup(call.tp, LOCATION_DECK);
  int n = deck.size();
  if (n == 0) return;
  Group gmx_set = gmx_monsters(deck);
  Group dinosaurs = deck.Filter(gmx::IsDinosaur);
  if (gmx_set.empty() || dinosaurs.empty()) {
    gmx::Excavate(call, n);
    pay_for(call.tp, n);
  } else {
    int x = n - std::min(top_most(gmx_set), top_most(dinosaurs));
    Group excavated = gmx::Excavate(call, x);
    pay_for(call.tp, x);
    call.e.SetLabelObject(excavated.Filter(&Card::IsMonster));
    if (Fusion::SummonEffTG(fusion_options())(call.AsProbe()) &&
        step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
      Fusion::SummonEffOP(fusion_options())(call);
    }
  }
  Duel::ShuffleDeck(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GMX}}; }

}  // namespace c18795635
