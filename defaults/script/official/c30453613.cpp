// Place CARD_OBSIDIM_ASHENED_CITY from the Deck in either Field Zone. Then, if the opponent has a
// card in their Field Zone, you can add a Level 5 or higher DARK Pyro monster from the Deck to the
// hand. For the rest of the turn you cannot Special Summon from the Deck or Extra Deck, except Pyro
// monsters. Only 1 card of this name per turn.
#include "card_script.h"

namespace c30453613 {

constexpr Passcode id = 30453613;

static bool plfilter(Card c) {
  return c.IsCode(CARD_OBSIDIM_ASHENED_CITY) && c.IsFieldSpell() && !c.IsForbidden();
}

static bool thfilter(Card c) {
  return c.IsLevelAbove(5) && c.IsAttribute(ATTRIBUTE_DARK) && c.IsRace(RACE_PYRO) &&
         c.IsAbleToHand();
}

static bool is_locked(Card c) {
  return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA) && !c.IsRace(RACE_PYRO);
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(plfilter));
  }
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) {
    step::LockSpecialSummons(call, is_locked, aux::Stringid(id, 1));
  }
  Query deck = Own(call.tp, LOCATION_DECK);
  Card field = step::SelectOne(call.tp, HINTMSG_TOFIELD, deck.Where(plfilter));
  if (!field) return;
  bool own_zone = Duel::SelectOption(call.tp, {aux::Stringid(id, 2), aux::Stringid(id, 3)}) == 0;
  if (!Duel::PlaceFieldSpell(field, call.tp, own_zone ? call.tp : call.Opponent())) return;
  if (!Duel::GetFieldCard(call.Opponent(), LOCATION_FZONE, 0)) return;
  Card monster =
      step::OfferFollowUp(call.tp, aux::Stringid(id, 4), HINTMSG_ATOHAND, deck.Where(thfilter));
  step::AddToHand(call.tp, monster);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_OBSIDIM_ASHENED_CITY}};
}

}  // namespace c30453613
