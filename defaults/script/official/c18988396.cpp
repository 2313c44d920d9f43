// Pendulum effect, once per turn: Ritual Summon this card by Tributing Levels that total 1 or more.
// Must be Ritual Summoned, and is then unaffected by your opponent's activated effects. On the
// field it can be the entire Tribute for any Ritual Summon. If Tributed for one: add 1 Ritual
// Monster from your Deck to your hand (once per turn).
#include "card_script.h"

namespace c18988396 {

constexpr Passcode id = 18988396;

static bool is_self(Card c, const Call& call) { return c == call.Handler(); }

static bool immfilter(Effect e, Effect applying) {
  return applying.IsActivated() && applying.GetOwnerPlayer() == e.GetHandlerPlayer().Opponent();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Pendulum::AddProcedure(c);
  c.AddMustBeRitualSummoned();

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(Ritual::Summon({.lvtype = RITPROC_GREATER,
                            .filter = is_self,
                            .lv = 1,
                            .location = LOCATION_PZONE,
                            .self = true}))
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsRitualSummoned(); })
      .SetValue(immfilter)
      .Register();

  Ritual::AddWholeLevelTribute(c).WhileIn(LOCATION_MZONE);

  OptionalTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](Effect e) { return e.GetHandler().IsReason(REASON_RITUAL); })
      .Does(action::Search(Yours(LOCATION_DECK, &Card::IsRitualMonster),
                           action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c18988396
