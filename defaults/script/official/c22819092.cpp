// Add a Level 7 or lower monster that mentions CARD_UMI, or is a WATER Normal Monster, from the
// Deck to the hand. Then, if CARD_UMI is on the field, you can Special Summon a WATER Normal
// Monster from the Deck. Only 1 card of this name per turn.
#include "card_script.h"

namespace c22819092 {

constexpr Passcode id = 22819092;

static bool is_water_normal(Card c) {
  return c.IsType(TYPE_NORMAL) && c.IsAttribute(ATTRIBUTE_WATER);
}
static bool is_umi(Card c) { return c.IsFaceup() && c.IsCode(CARD_UMI); }

static bool thfilter(Card c) {
  return c.IsLevelBelow(7) && (is_water_normal(c) || c.ListsCode(CARD_UMI)) && c.IsAbleToHand();
}

static Query searched(Player tp) { return Own(tp, LOCATION_DECK).Where(thfilter); }

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  if (!step::SearchOne(call.tp, searched(call.tp))) return;
  bool umi = Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(is_umi)) ||
             Duel::IsEnvironment(CARD_UMI);
  if (!umi || !step::HasRoom(call.tp)) return;
  Query monsters = Own(call.tp, LOCATION_DECK).Where(is_water_normal).Where(step::Summonable(call));
  Card monster = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_SPSUMMON, monsters);
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_UMI}}; }

}  // namespace c22819092
