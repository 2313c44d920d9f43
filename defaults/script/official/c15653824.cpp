// If Tributed for the Tribute Summon of a Fiend: Special Summon another copy of this card from the
// Deck.
#include "card_script.h"

namespace c15653824 {

// Registers a forced trigger for when this card is used as material. The condition inspects the
// monster it was used for, and the operation fetches another copy from the Deck if there is room.
constexpr Passcode id = 15653824;

static bool condition(const Call& call) {
  // The reason must equal REASON_SUMMON exactly, so use as material for any other reason stops
  // here, before the reason card is read.
  if (call.r != REASON_SUMMON) return false;
  Card summoned = call.Handler().GetReasonCard();
  return summoned.IsFaceup() && summoned.IsRace(RACE_FIEND);
}

static bool target(const Call& call) {
  // Being forced, the effect starts even with no copy in the Deck; the operation then finds
  // nothing and ends quietly.
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void operation(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  Query copies = Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsCode(id); });
  Card copy = Duel::GetFirstMatchingCard(copies.Where(step::Summonable(call)));
  if (copy) Duel::SpecialSummon(copy, call.tp);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c15653824
