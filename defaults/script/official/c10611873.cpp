// When you draw this card: you can reveal it; Special Summon it. If Special Summoned this way: you
// can target 1 Spell or Trap your opponent controls; place it on the bottom of the Deck. You can
// discard this card; draw 1 card, but for the rest of this turn you cannot add cards from the Deck
// to your hand. You can only use this effect once per turn, and not in a turn in which you added a
// card from the Deck to your hand except by drawing it.
#include "card_script.h"

namespace c10611873 {

constexpr Passcode id = 10611873;

// Each card added from the Deck other than by a draw marks the player who moved it.
static void watch(const Call& call) {
  for (Card c : call.eg) {
    if (c.IsPreviousLocation(LOCATION_DECK) && !c.IsReason(REASON_DRAW)) {
      Duel::RegisterFlagEffect(c.GetReasonPlayer(), id, RESET_PHASE | PHASE_END);
    }
  }
}

static bool tdfilter(Card c) { return c.IsSpellTrap() && c.IsAbleToDeck(); }

static bool tdtg(const Call& call) {
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD).Where(tdfilter);
  if (call.chkc) return theirs.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, theirs);
  Group target = step::Target(call.tp, HINTMSG_TODECK, theirs);
  Duel::SetOperationInfo(CATEGORY_TODECK, {.cards = target, .count = 1, .param = SEQ_DECKBOTTOM});
  return true;
}

static void tdop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void no_deck_adds(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_TO_HAND, Side::You)
      .SetDescription(aux::Stringid(id, 3))
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
      .SetTarget([](Effect, Card c) { return c.IsLocation(LOCATION_DECK); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static bool drawgate(const Call& call) {
  if (call.IsProbe()) return Duel::GetFlagEffect(call.tp, id) == 0;
  no_deck_adds(call);
  return true;
}

static void initial_effect(Card c) {
  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_TO_HAND).SetOperation(watch).RegisterFor(PLAYER_0); });

  OptionalTrigger(c, EVENT_DRAW)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(Cost::SelfReveal)
      .Does(action::SummonSelf({.type = kOwnEffectSummon}))
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::SummonedByOwnEffect)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, id)
      .SetCost(Cost::AND({Cost::SelfDiscard, drawgate}))
      .Does(action::DrawUntargeted(1))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10611873
