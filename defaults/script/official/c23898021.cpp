// If this card is Normal Summoned, its original ATK becomes 1000. (Quick Effect): you can Tribute 1
// DARK monster; show 3 Normal Traps from your Deck to your opponent, who picks 1 for you to Set;
// shuffle the others into your Deck. You can use this effect of this card's name only once per
// turn.
#include "card_script.h"

namespace c23898021 {

constexpr Passcode id = 23898021;

static void atkop(const Call& call) {
  SingleEffect(call.Handler(), EFFECT_SET_BASE_ATTACK)
      .SetValue(1000)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

static bool is_dark(Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }

static Query traps(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) { return c.IsNormalTrap() && c.IsSSetable(); });
}

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(traps(call.tp), 3);
  }
  return true;
}

static void setop(const Call& call) {
  Group candidates = Duel::GetMatchingGroup(traps(call.tp));
  if (candidates.size() < 3) return;
  Group shown = step::Select(call.tp, HINTMSG_SET, candidates, 3);
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleDeck(call.tp);
  Card chosen = step::SelectOne(call.Opponent(), HINTMSG_SET, shown);
  if (chosen) Duel::SSet(call.tp, chosen, call.tp, false);
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCost(Cost::Tribute(1, is_dark))
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23898021
