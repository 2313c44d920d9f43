// While your opponent controls no Spell or Trap, this card cannot be destroyed by battle or card
// effects. When a Quick-Play Spell Card is activated: you can Special Summon this card from your
// hand. If this card is Normal or Special Summoned: you can add up to 1 Radiant Typhoon card of
// another name and up to 1 of the typhoon Spell from your Deck or Graveyard to your hand; for the
// rest of this turn you cannot Special Summon, except WIND monsters. You can use each of the
// summon and the search of this card's name once per turn.
#include "families/radiant_typhoon.h"

namespace c16922142 {

constexpr Passcode id = 16922142;

static bool indcon(Effect e) { return radiant_typhoon::NoOpposingSpellTrap(e.GetHandlerPlayer()); }

static bool spcon(const Call& call) {
  return call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsSpellEffect() &&
         call.re.IsActiveType(TYPE_QUICKPLAY);
}

static bool is_mystical(Card c) { return c.IsCode(CARD_MYSTICAL_SPACE_TYPHOON); }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return (radiant_typhoon::Is(c) || is_mystical(c)) && c.IsAbleToHand() && !c.IsCode(id);
  });
}

static const Pick& pair_pick() {
  static const Pick pick = {.min = 1,
                            .max = 2,
                            .check =
                                [](const Group& g) {
                                  return g.FilterCount(radiant_typhoon::Is) <= 1 &&
                                         g.FilterCount(is_mystical) <= 1;
                                },
                            .hint = HINTMSG_ATOHAND};
  return pick;
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call));
}

static void thop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(searched(call).Where(aux::NecroValleyFilter()));
  if (!pool.empty()) {
    Group picked = aux::SelectUnselectGroup(call.tp, pool, pair_pick());
    step::AddToHand(call.tp, picked);
  }
  radiant_typhoon::LockToWind(call, id);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(indcon)
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT});

  OptionalTrigger(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_MYSTICAL_SPACE_TYPHOON},
          .listed_series = {SET_RADIANT_TYPHOON}};
}

}  // namespace c16922142
