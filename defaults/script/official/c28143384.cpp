// 2 Fiends with the same Attribute. If it is Fusion Summoned: you can send a Fiend from the Deck to
// the Graveyard. In the Graveyard, banish from there 2 Level 6 or higher Fiends of other names with
// the same Attribute: Special Summon it. Each once per turn.
#include "card_script.h"

namespace c28143384 {

constexpr Passcode id = 28143384;

static bool matfilter(Card c, const AsMaterial& as, const Group& chosen) {
  Group others = chosen - c;
  auto same_attribute = [&](Card other) { return other.IsAttribute(c.GetAttribute(), as); };
  return c.IsRace(RACE_FIEND, as) && (others.empty() || others.IsExists(same_attribute));
}

static bool fusion_summoned(Effect e) { return e.GetHandler().IsFusionSummoned(); }

static bool is_fiend(Card c) { return c.IsRace(RACE_FIEND); }

static bool spcostfilter(Card c) {
  return is_fiend(c) && c.IsLevelAbove(6) && !c.IsCode(id) && c.IsAbleToRemoveAsCost() &&
         aux::SpElimFilter(c, {.faceup = true});
}

static bool one_attribute(const Group& g) {
  return g.GetClassCount([](Card c) { return c.GetAttribute(); }) == 1;
}

static bool spcost(const Call& call) {
  Query cards = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Except(call.Handler());
  Group fiends = Duel::GetMatchingGroup(cards.Where(spcostfilter));
  Pick pair = {.min = 2, .check = one_attribute, .hint = HINTMSG_REMOVE};
  if (call.IsProbe()) return aux::CanSelectGroup(fiends, pair);
  Duel::Remove(aux::SelectUnselectGroup(call.tp, fiends, pair), POS_FACEUP, REASON_COST);
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, matfilter, 2);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(fusion_summoned)
      .Does(action::SendToGrave(Yours(LOCATION_DECK, is_fiend), action::Chosen::kForNoPlayer))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(spcost)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c28143384
