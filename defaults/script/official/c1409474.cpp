// The opponent's effects cannot target this card. Once per turn by name: declare a card type; send
// the top card of your Deck to the Graveyard, and if it is of that type, you can Special Summon 1
// FIRE monster from your hand or Graveyard.
#include "card_script.h"

namespace c1409474 {

constexpr Passcode id = 1409474;
constexpr CardType kDeclarable[] = {TYPE_MONSTER, TYPE_SPELL, TYPE_TRAP};

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, 1);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CARDTYPE);
  Duel::SetTargetParam(
      Duel::SelectOption(call.tp, {DECLTYPE_MONSTER, DECLTYPE_SPELL, DECLTYPE_TRAP}));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_GRAVE));
  return true;
}

static bool spfilter(Card c) { return c.IsAttribute(ATTRIBUTE_FIRE); }

static void operation(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) == 0) return;
  Duel::DiscardDeck(call.tp, 1, REASON_EFFECT);
  if (!step::HasRoom(call.tp)) return;
  Card milled = Duel::GetOperatedGroup().GetFirst();
  if (!milled || !milled.IsType(kDeclarable[Duel::GetChainInfo().target_param])) return;
  Group candidates = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
                                                .Where(aux::NecroValleyFilter(spfilter))
                                                .Where(step::Summonable(call)));
  if (candidates.empty() || !step::AskFollowUp(call.tp, aux::Stringid(id, 1))) return;
  Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, candidates), call.tp);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::tgoval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1409474
