// If this card is Normal Summoned: you can add 1 Level 4 or lower Winged Beast monster from your
// Deck to your hand, then you can Normal Summon 1 Winged Beast monster. If this face-up card would
// leave the field, banish it instead. If you Normal Summon a Winged Beast monster while this card
// is banished: you can add this card to your hand. For each effect, you cannot Special Summon for
// the rest of this turn, nor use it after a Special Summon. Each once per turn by name.
#include "families/floowandereeze.h"

namespace c18940725 {

constexpr Passcode id = 18940725;

static Query searchable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return floowandereeze::IsWingedBeast(c) && c.IsMonster() && c.IsLevelBelow(4) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searchable(call));
}

static void thop(const Call& call) {
  Card found = step::SelectOne(call.tp, HINTMSG_ATOHAND, searchable(call));
  if (!found) return;
  step::AddToHand(call.tp, found);
  if (!found.IsLocation(LOCATION_HAND)) return;
  floowandereeze::OfferWingedBeastSummon(call, id);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCost(floowandereeze::NoSpecialSummonCost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  floowandereeze::AddBanishRedirect(c);
  floowandereeze::AddReturnFromBanishment(c, id);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18940725
