// 2 Spyral monsters. This card's name is treated as that of the Spyral agent while it is in the
// Monster Zone or the Graveyard. Once per turn by name: declare a card type; reveal the top card of
// your opponent's Deck, and if it is of that type, add 1 Spyral monster from your Deck or Graveyard
// to your hand, or Special Summon it to a zone this card points to.
#include "families/spyral.h"

namespace c1322368 {

constexpr Passcode id = 1322368;

static Zones pointed(const Call& call) { return call.Handler().GetLinkedZone(call.tp); }

static Query candidates(const Call& call) {
  Zones zones = pointed(call);
  Filter summonable = step::Summonable(call, {.zones = zones});
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([zones, summonable](Card c) {
    if (!spyral::Is(c) || !c.IsMonster()) return false;
    return c.IsAbleToHand() || (zones != 0 && summonable(c));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return spyral::OpponentHasDeck(call.tp) && Duel::IsExistingMatchingCard(candidates(call));
  }
  spyral::DeclareType(call);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                 CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void operation(const Call& call) {
  if (!spyral::OpponentHasDeck(call.tp)) return;
  if (!spyral::RevealMatchesDeclared(call)) return;
  Zones zones = pointed(call);
  Card card =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates(call).Where(aux::NecroValleyFilter()));
  if (!card) return;
  if (zones != 0) {
    step::ToHandOrSummon(call, card, aux::Stringid(id, 1), {.zones = zones});
  } else {
    step::AddToHand(call.tp, Group(card));
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_SPYRAL), .min = 2, .max = 2});

  spyral::AddNameChange(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {spyral::kBorrowedName},
          .listed_series = {SET_SPYRAL}};
}

}  // namespace c1322368
