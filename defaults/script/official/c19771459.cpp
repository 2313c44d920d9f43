// When an EARTH Warrior monster you control is Normal Summoned: you can Special Summon this card
// from your hand. If this card in your Monster Zone is sent to the Graveyard by your opponent's
// card effect: you can Special Summon 1 Level 5 or higher War Rock monster from your Deck or hand.
// You can use this effect of this card's name only once per turn.
#include "families/war_rock.h"

namespace c19771459 {

constexpr Passcode id = 19771459;

static bool followcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return war_rock::IsEarthWarrior(c) && c.IsControler(tp); });
}

static bool replacecon(const Call& call) {
  Card c = call.Handler();
  return call.rp == call.Opponent() && c.IsReason(REASON_EFFECT) &&
         c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_MZONE);
}

static bool replacement(Card c) { return c.IsMonster() && war_rock::Is(c) && c.IsLevelAbove(5); }

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCondition(followcon)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_DECK | LOCATION_HAND, replacement), {},
                           action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(replacecon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WAR_ROCK}};
}

}  // namespace c19771459
