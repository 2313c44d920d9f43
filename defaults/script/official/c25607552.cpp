// You can send 1 Level 5 or higher monster from your hand to the Graveyard; Special Summon this
// card from your Graveyard, but banish it when it leaves the field. If this card you controlled is
// destroyed by your opponent, by battle or card effect: you can target 1 card your opponent
// controls; banish it. Each once per turn.
#include "card_script.h"
#include "families/graveyard_revivers.h"

namespace c25607552 {

constexpr Passcode id = 25607552;

static bool costfilter(Card c) { return c.IsMonster() && c.IsLevelAbove(5); }

static bool rmcon(const Call& call) {
  Card c = call.Handler();
  return call.rp == call.Opponent() && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         c.IsPreviousControler(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, costfilter)))
      .Does(graveyard_revivers::ReviveBanishedOnLeaving())
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(rmcon)
      .Does(action::BanishTarget(Theirs(LOCATION_ONFIELD)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25607552
