// During your End Phase, if you activated a Spellbook Spell Card this turn: you can banish this
// card; add 1 LIGHT or DARK Spellcaster monster of Level 5 or more and 1 Spellbook Spell from your
// Deck to your hand. You can use this effect of this card's name only once per turn.
#include "families/spellbook.h"

namespace c26732909 {

constexpr Passcode id = 26732909;

static bool counted(Effect re, Player, int) {
  return !(re.IsHasType(EFFECT_TYPE_ACTIVATE) && re.IsSpellEffect() &&
           re.GetHandler().IsSetCard(SET_SPELLBOOK));
}

static bool caster(Card c) {
  return c.IsMonster() && c.IsRace(RACE_SPELLCASTER) && c.IsLevelAbove(5) &&
         c.IsAttribute(ATTRIBUTE_LIGHT | ATTRIBUTE_DARK) && c.IsAbleToHand();
}

static bool spell(Card c) { return spellbook::IsSpell(c) && c.IsAbleToHand(); }

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool thcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_CHAIN) > 0 &&
           call.Handler().IsAbleToRemoveAsCost();
  }
  Duel::Remove(call.Handler(), POS_FACEUP, REASON_COST);
  return true;
}

static bool both_left(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(caster)) &&
         Duel::IsExistingMatchingCard(Own(tp, LOCATION_DECK).Where(spell));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return both_left(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (!both_left(call.tp)) return;
  Group found = step::Select(call.tp, HINTMSG_ATOHAND, Own(call.tp, LOCATION_DECK).Where(caster));
  found =
      found.Merge(step::Select(call.tp, HINTMSG_ATOHAND, Own(call.tp, LOCATION_DECK).Where(spell)));
  step::AddToHand(call.tp, found);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(thcost)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_CHAIN, counted);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPELLBOOK}};
}

}  // namespace c26732909
