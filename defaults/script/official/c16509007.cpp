// If this card is used as Synchro Material, you can also use 1 Tuner in your hand as material.
// If this card is Normal or Special Summoned: you can add 1 Kewl Tune monster, except a Level 2
// monster, from your Deck or Graveyard to your hand. You can use this effect of this card's name
// only once per turn.
// If this card is sent to the Graveyard as Synchro Material: you can target 1 monster your
// opponent controls; destroy it. You can use this effect of this card's name only once per turn.
#include "families/kewl_tune.h"

namespace c16509007 {

constexpr Passcode id = 16509007;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return kewl_tune::IsMonster(c) && !c.IsLevel(2) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, step::GraveGuarded(call, searched(call)));
}

static void initial_effect(Card c) {
  kewl_tune::AddHandTuner(c, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DestroyTarget(Theirs(LOCATION_MZONE)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KEWL_TUNE}};
}

}  // namespace c16509007
