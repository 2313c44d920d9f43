// For the rest of this turn, each time your opponent adds a card or cards from their Deck or
// Graveyard to their hand, except by drawing them, draw 1 card. You can activate only 1 card of
// this name per turn.
#include "card_script.h"

namespace c1372887 {

constexpr Passcode id = 1372887;

static bool added(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsControler(tp.Opponent()) && !c.IsReason(REASON_DRAW) &&
           c.IsPreviousLocation(LOCATION_DECK | LOCATION_GRAVE);
  });
}

// An addition made by a resolving chain link, as against one made by a continuous effect, by an
// effect that is not an acting one, or by no effect at all.
static bool by_chain_link(const Call& call) {
  return call.re && call.re.IsHasType(EFFECT_TYPE_ACTIONS) &&
         !call.re.IsHasType(EFFECT_TYPE_CONTINUOUS);
}

static void draw(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  DuelWatcher(c, EVENT_TO_HAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& e) { return added(e) && !by_chain_link(e); })
      .SetOperation(draw)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  DuelWatcher(c, EVENT_TO_HAND)
      .SetCondition([](const Call& e) {
        return added(e) && Duel::GetFlagEffect(e.tp, id) == 0 && by_chain_link(e);
      })
      .SetOperation([](const Call& e) {
        Duel::RegisterFlagEffect(e.tp, id, RESET_CHAIN, {.reset_count = 1});
      })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  DuelWatcher(c, EVENT_CHAIN_SOLVED)
      .SetCondition([](const Call& e) { return Duel::GetFlagEffect(e.tp, id) > 0; })
      .SetOperation([](const Call& e) {
        Duel::ResetFlagEffect(e.tp, id);
        draw(e);
      })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DRAW)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1372887
