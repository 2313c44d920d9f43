// If this card is Normal or Special Summoned, or Tributed: you can add 1 Mitsurugi Spell or Trap
// from your Deck to your hand. You can only use this effect of this card's name once per turn. If a
// face-up Reptile monster you control would be destroyed by battle or card effect, you can Tribute
// this card instead. You can only use this effect of this card's name once per turn.
#include "families/mitsurugi.h"

namespace c18176525 {

constexpr Passcode id = 18176525;

static bool replaceable(Card c, Player tp) {
  return c.IsFaceup() && c.IsControler(tp) && c.IsLocation(LOCATION_MZONE) &&
         c.IsRace(RACE_REPTILE) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return call.eg.IsExists([&](Card d) { return d != c && replaceable(d, call.tp); }) &&
           c.IsReleasableByEffect() && !c.IsStatus(STATUS_DESTROY_CONFIRMED);
  }
  return Duel::SelectEffectYesNo(call.tp, c, aux::SystemString(96));
}

static bool repval(Effect e, Card c) { return replaceable(c, e.GetHandler().GetControler()); }

static void repop(const Call& call) {
  Duel::Release(call.Handler(), REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return mitsurugi::Is(t) && t.IsSpellTrap(); }),
          action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_RELEASE});

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MITSURUGI}};
}

}  // namespace c18176525
