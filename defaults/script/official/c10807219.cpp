// If there is a card with 0 ATK and 0 DEF in your Graveyard, you can Special Summon this card
// from your hand, once per turn this way. If this card is Special Summoned from the hand: you can
// apply one or both of these effects in sequence: add 1 LIGHT Insect monster, except 10807219, from
// your Graveyard to your hand; return 1 face-up Trap from your Graveyard or banishment to the top
// or bottom of your Deck. You can only use this effect of 10807219 once per turn.
#include "card_script.h"

namespace c10807219 {

constexpr Passcode id = 10807219;

static bool spconfilter(Card c) { return c.IsAttack(0) && c.IsDefense(0); }

static bool thfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_INSECT) && c.IsMonster() &&
         c.IsAbleToHand() && !c.IsCode(id);
}
static bool tdfilter(Card c) { return c.IsFaceup() && c.IsTrap() && c.IsAbleToDeck(); }

static bool thcon(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_HAND); }

static bool efftg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(thfilter)) ||
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(tdfilter));
  }
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_TODECK,
                                 CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_REMOVED));
  return true;
}

static void effop(const Call& call) {
  Query to_hand = Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter(thfilter));
  Query to_deck =
      Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED).Where(aux::NecroValleyFilter(tdfilter));
  bool first = Duel::IsExistingMatchingCard(to_hand);
  bool second = Duel::IsExistingMatchingCard(to_deck);
  bool took_first = false;
  if (first && (!second || Duel::SelectYesNo(call.tp, aux::Stringid(id, 2)))) {
    took_first = true;
    Group added = step::Select(call.tp, HINTMSG_ATOHAND, to_hand);
    if (!added.empty()) {
      Duel::HintSelection(added);
      step::AddToHand(call.tp, added);
    }
  }
  if (!second || (took_first && !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3)))) return;
  Group returned = step::Select(call.tp, HINTMSG_TODECK, to_deck);
  if (returned.empty()) return;
  Duel::HintSelection(returned);
  DeckSequence place = SEQ_DECKTOP;
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0 &&
      Duel::SelectOption(call.tp, {aux::Stringid(id, 4), aux::Stringid(id, 5)}) == 1) {
    place = SEQ_DECKBOTTOM;
  }
  if (took_first) Duel::BreakEffect();
  Duel::SendtoDeck(returned, place, REASON_EFFECT);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, when::Exists(Yours(LOCATION_GRAVE, spconfilter)))
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .SetTarget(efftg)
      .SetOperation(effop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c10807219
