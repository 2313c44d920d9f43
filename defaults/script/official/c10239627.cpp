// Each time a Spell Card resolves, place 1 Spell Counter on this card. Pendulum effect, once per
// turn: remove 3 of them; add 1 Pendulum monster from your Deck to the hand. Monster effects: it
// gains 100 ATK for each; once per turn: remove 3 of them; add 1 Level 1 Spellcaster from your Deck
// to the hand.
#include "families/pendulums.h"

namespace c10239627 {

constexpr Passcode id = 10239627;
constexpr Location kEitherZone = LOCATION_PZONE | LOCATION_MZONE;

static void ctop(const Call& call) {
  Card c = call.Handler();
  if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsSpellEffect() && c.HasFlagEffect(1)) {
    c.AddCounter(COUNTER_SPELL, 1);
  }
}

static void pendulum_thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  step::AddToHand(
      call.tp, Own(call.tp, LOCATION_DECK).Where(pendulums::IsPendulum).Where(&Card::IsAbleToHand));
}

static bool thfilter(Card c) { return c.IsRace(RACE_SPELLCASTER) && c.IsLevel(1); }

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_SPELL, kEitherZone);
  Pendulum::AddProcedure(c);

  Watcher(c, kEitherZone, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, kEitherZone, EVENT_CHAIN_SOLVED).SetOperation(ctop).Register();

  Effect search = Ignition(c, LOCATION_PZONE)
                      .SetCountLimit(1)
                      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_SPELL, 3))
                      .Does(action::Search(Yours(LOCATION_DECK, pendulums::IsPendulum),
                                           action::Chosen::kForNoPlayer))
                      .SetOperation(pendulum_thop)
                      .Register();
  search.Clone()
      .SetRange(LOCATION_MZONE)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Card self) { return 100 * self.GetCounter(COUNTER_SPELL); })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_SPELL}};
}

}  // namespace c10239627
