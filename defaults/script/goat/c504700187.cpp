// Tribute this card: the first time this turn that monsters you control are destroyed by battle and
// sent to the Graveyard, you can place 1 of them on the bottom of its owner's Deck.
#include "card_script.h"

namespace c504700187 {

constexpr Passcode id = 504700187;

static bool fallen(Card c, Player tp) {
  return c.IsControler(tp) && c.IsPreviousControler(tp) && c.IsMonster() &&
         c.IsReason(REASON_BATTLE) && c.IsAbleToDeck();
}

static void watchop(const Call& call) {
  Group losses = call.eg.Filter([tp = call.tp](Card c) { return fallen(c, tp); });
  if (losses.empty()) return;
  Duel::RaiseEvent({.code = EVENT_CUSTOM + id,
                    .eg = losses,
                    .ep = call.tp,
                    .ev = 0,
                    .re = call.e,
                    .r = REASON_EFFECT,
                    .rp = call.tp});
  call.e.Reset();
}

static bool ownwatch(const Call& call) { return call.re.GetHandler() == call.e.GetHandler(); }

static void tdop(const Call& call) {
  call.e.Reset();
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TODECK);
  // A loss that has left the Graveyard since, even to come back, is no longer one of them.
  Group chosen = call.eg.FilterSelect(
      call.tp,
      [tp = call.tp](Card c) {
        return c.IsControler(tp) && c.IsMonster() && c.IsLocation(LOCATION_GRAVE) &&
               c.IsReason(REASON_BATTLE) && c.IsAbleToDeck();
      },
      1, 1);
  Duel::SendtoDeck(chosen, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void tdreg(const Call& call) {
  Card c = call.Handler();
  DuelWatcher(c, EVENT_TO_GRAVE)
      .SetOperation(watchop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  ForcedTrigger(c, LOCATION_NONE, EVENT_CUSTOM + id)
      .SetCountLimit(1)
      .SetCondition(ownwatch)
      .SetOperation(tdop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_TODECK)
      .SetCost(Cost::SelfTribute)
      .SetOperation(tdreg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700187
