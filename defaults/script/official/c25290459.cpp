// Send 1 face-up LV monster you control to the Graveyard; Special Summon 1 monster named in that
// monster's text from your hand or Deck, ignoring its Summoning conditions.
#include "card_script.h"

namespace c25290459 {

// Pays for a Special Summon with a face-up monster whose module lists other names, then summons a
// monster bearing one of them. The payment is made in target rather than cost, because the monster
// sent decides what may be summoned; cost only raises a label that target's probe requires and
// clears. The sent monster's original code reaches activate as the chain's target parameter, and
// activate finds the name list again from it.
constexpr Passcode id = 25290459;

static Filter named_by(const Call& call, const Module& module) {
  const std::vector<Passcode>& names = module.listed_names;
  // The names are captured by value, so the filter keeps its own copy.
  return [e = call.e, tp = call.tp, names](Card c) {
    return c.IsMonster() && c.IsCode(names) &&
           c.IsCanBeSpecialSummoned(e, tp,
                                    {.ignore_conditions = true, .ignore_revive_limit = true});
  };
}

// A monster qualifies only while a summonable card it names is in the hand or Deck, so nothing is
// sent without a possible summon.
static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    const Module& module = c.GetMetatable();
    return c.IsFaceup() && c.IsSetCard(SET_LV) && c.IsAbleToGraveAsCost() &&
           !module.listed_names.empty() &&
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(named_by(call, module)));
  });
}

static bool cost(const Call& call) {
  call.e.SetLabel(1);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.e.GetLabel() != 1) return false;
    call.e.SetLabel(0);
    // Zero free zones is enough, since 0 > -1: the monster to be sent vacates the zone it
    // occupies.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           Duel::IsExistingMatchingCard(candidates(call));
  }
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, candidates(call));
  Duel::SendtoGrave(sent, REASON_COST);
  Duel::SetTargetParam(sent.GetOriginalCode());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  const Module* module = Duel::GetMetatable(Duel::GetChainInfo().target_param);
  if (!module || module->listed_names.empty()) return;
  Card picked =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                      Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where(named_by(call, *module)));
  if (!picked) return;
  Duel::SpecialSummon(picked, call.tp, {.ignore_conditions = true, .ignore_revive_limit = true});
  // Read after the summon, so the previous location is where the card was picked; a pick from the
  // hand needs no shuffle.
  if (picked.GetPreviousLocation() == LOCATION_DECK) Duel::ShuffleDeck(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LV}}; }

}  // namespace c25290459
