// 2 Level 6 or higher DARK Fairy monsters. Your opponent's card effects cannot target this card. If
// this card is Fusion Summoned: you can Set 1 Darklord Spell and 1 Darklord Trap from your Deck.
// You can pay 1000 Life Points, then target 1 Darklord Spell or Trap in your Graveyard: apply its
// activation effect, then shuffle it into the Deck. Each once per turn.
#include "card_script.h"
#include "families/darklord.h"

namespace c10136446 {

constexpr Passcode id = 10136446;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsLevelAbove(6) && c.IsAttribute(ATTRIBUTE_DARK, as) && c.IsRace(RACE_FAIRY, as);
}

static bool setcon(const Call& call) { return call.Handler().IsFusionSummoned(); }

static Group settable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_DARKLORD) && c.IsSpellTrap() && c.IsSSetable();
  }));
}

static Pick pair(Player tp) {
  bool room = Duel::GetLocationCount(tp, LOCATION_SZONE) >= 2;
  return {.min = 2,
          .max = 2,
          .check = [room](const Group& g) -> Verdict {
            return g.size() == 2 && g.IsExists(&Card::IsSpell) && g.IsExists(&Card::IsTrap) &&
                   (room || g.IsExists(&Card::IsFieldSpell));
          },
          .hint = HINTMSG_SET};
}

static bool settg(const Call& call) {
  Group cards = settable(call.tp);
  return cards.size() >= 2 && aux::CanSelectGroup(cards, pair(call.tp));
}

static void setop(const Call& call) {
  Group picked = aux::SelectUnselectGroup(call.tp, settable(call.tp), pair(call.tp));
  if (picked.size() == 2) Duel::SSet(call.tp, picked);
}

static bool cptg(const Call& call) { return darklord::TargetCopy(call, call.tp); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, matfilter, 2);

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::tgoval)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(cptg)
      .SetOperation(darklord::ApplyCopy)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARKLORD}};
}

}  // namespace c10136446
