// The first time a monster you control is sent from your Monster Zone to the Graveyard this turn
// after this card resolves: you can Special Summon 1 monster with 1500 or less ATK from your Deck.
// If there is none, show your Deck.
#include "families/goat.h"

namespace c504700147 {

constexpr Passcode id = 504700147;
constexpr EventCode kSent = EVENT_CUSTOM + id;

static void watch(const Call& call) {
  bool sent = call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsControler(tp) && c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE);
  });
  if (!sent) return;
  Duel::RaiseEvent({.code = kSent,
                    .eg = call.Handler(),
                    .ep = PLAYER_0,
                    .ev = 0,
                    .re = call.e,
                    .r = REASON_NONE,
                    .rp = PLAYER_0});
  call.e.Reset();
}

// Only this card's own watcher sets it off, not another copy's.
static bool spcon(const Call& call) { return call.re.GetHandler() == call.Handler(); }

static void spop(const Call& call) {
  call.e.Reset();
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) return;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                                 Own(call.tp, LOCATION_DECK)
                                     .Where([](Card c) { return c.IsAttackBelow(1500); })
                                     .Where(step::Summonable(call)));
  if (!monster) {
    Duel::GoatConfirm(call.tp, LOCATION_DECK);
    return;
  }
  Duel::SpecialSummon(monster, call.tp);
}

static void activate(const Call& call) {
  Card c = call.Handler();
  DuelWatcher(c, EVENT_TO_GRAVE)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetOperation(watch)
      .RegisterFor(call.tp);
  ForcedTrigger(c, kSent)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_F)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetCondition(spcon)
      .SetOperation(spop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) { Activation(c).SetOperation(activate).Register(); }

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700147
