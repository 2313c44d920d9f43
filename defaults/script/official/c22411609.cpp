// If this card is Normal or Special Summoned: you can add 1 Volcanic card from your Deck to your
// hand, except a copy of this card. You can only use this effect of this card's name once per
// turn. Once per turn: you can discard 1 card; Special Summon 1 Bomb Token to your opponent's
// field.
#include "families/volcanic.h"

namespace c22411609 {

constexpr Passcode id = 22411609;

static bool tokentg(const Call& call) {
  if (call.IsProbe()) return volcanic::CanGiveBomb(call.tp);
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1, .player = call.tp});
  return true;
}

static void tokenop(const Call& call) {
  if (volcanic::CanGiveBomb(call.tp)) volcanic::GiveBomb(call);
}

static bool searched(Card t) { return volcanic::Is(t) && !t.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::Discard())
      .SetTarget(tokentg)
      .SetOperation(tokenop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, TOKEN_BOMB},
          .listed_series = {SET_VOLCANIC}};
}

}  // namespace c22411609
