// Each time a monster effect your opponent activated resolves, place 1 Spell Counter on this card.
// Once per turn, while it has 6 or more: you can send this card to the Graveyard; add 1 Spell from
// your Deck to your hand.
#include "card_script.h"

namespace c24429467 {

constexpr Passcode id = 24429467;

static bool permitcon(Effect e) { return e.GetHandler().IsStatus(STATUS_EFFECT_ENABLED); }

static void ctop(const Call& call) {
  Card c = call.Handler();
  LinkInfo link = Duel::GetChainInfo(call.ev);
  if (call.re.IsMonsterEffect() && link.triggering_player == call.Opponent() &&
      c.GetFlagEffect(1) > 0) {
    c.AddCounter(COUNTER_SPELL, 1);
  }
}

static bool thcon(const Call& call) { return call.Handler().GetCounter(COUNTER_SPELL) >= 6; }

static Query spells(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsSpell() && c.IsAbleToHand(); });
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_COUNTER_PERMIT + COUNTER_SPELL)
      .SetValue(LOCATION_SZONE)
      .SetCondition(permitcon)
      .Register();
  Activation(c).Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVED).SetOperation(ctop).Register();
  Quick(c, LOCATION_SZONE)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::SelfToGrave)
      .Does(action::Search(spells, action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_SPELL}};
}

}  // namespace c24429467
