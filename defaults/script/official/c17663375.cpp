// If this card is Normal or Special Summoned: you can add 1 Ancient Gear card of another name from
// your Deck to your hand. For the rest of this turn you cannot Set cards, turn monsters face-down
// or Special Summon face-down. You can use this effect only once per turn. While this card
// attacks, the opponent cannot activate monster effects.
#include "families/ancient_gear.h"

namespace c17663375 {

constexpr Passcode id = 17663375;

static bool thfilter(Card c) { return ancient_gear::IsMember(c) && !c.IsCode(id); }

static bool is_facedown_summon(Effect, Card, Player, SummonType, Position position) {
  return position & POS_FACEDOWN;
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(thfilter).Where(&Card::IsAbleToHand));
  Card c = call.Handler();
  for (Code code : {EFFECT_CANNOT_MSET, EFFECT_CANNOT_SSET, EFFECT_CANNOT_TURN_SET}) {
    PlayerEffect(c, code, Side::You)
        .SetTarget(aux::TRUE)
        .SetReset(RESET_PHASE | PHASE_END)
        .RegisterFor(call.tp);
  }
  PlayerEffect(c, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(is_facedown_summon)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  ancient_gear::AddAttackLock(c, ancient_gear::IsMonsterEffect);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ANCIENT_GEAR}};
}

}  // namespace c17663375
