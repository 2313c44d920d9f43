// If this card is Normal or Special Summoned: you can send 1 Naturia card from your Deck to the
// Graveyard. Once per turn, when you would Tribute for the effect of a Naturia monster, you can
// send the top 2 cards of your Deck to the Graveyard instead. If your opponent Normal or Special
// Summons a monster: you can Special Summon 1 Naturia card from your Graveyard. You can use each
// effect of this card's name only once per turn.
#include "families/naturia.h"

namespace c29942771 {

constexpr Passcode id = 29942771;

static bool replacecon(Effect e) {
  return Duel::IsPlayerCanDiscardDeckAsCost(e.GetHandlerPlayer(), 2);
}

static bool replaceval(Effect e, const Call& cost) {
  Card user = cost.e.GetHandler();
  return user.IsMonsterCard() && naturia::Is(user) && Cost::AllowsSpending(e, cost, {});
}

static void replaceop(Effect, const Call& cost) { Duel::DiscardDeck(cost.tp, 2, REASON_COST); }

static bool spcon(const Call& call) {
  return call.eg.IsExists([rp = call.Opponent()](Card c) { return c.IsSummonPlayer(rp); });
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(naturia::Is).Where(step::Summonable(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, revived(call)); }

static void spop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, revived(call));
  if (card) Duel::SpecialSummon(card, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::SendToGrave(Yours(LOCATION_DECK, naturia::Is)))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  PlayerEffect(c, LOCATION_MZONE, EFFECT_COST_REPLACE, Side::You)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(replacecon)
      .SetValue(replaceval)
      .SetOperation(replaceop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NATURIA}};
}

}  // namespace c29942771
