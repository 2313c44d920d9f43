// Cannot be Special Summoned, except by its own effect. When a Trap effect of yours or a Spell
// effect of your opponent's resolves: you can Special Summon this card from your hand. If this card
// is sent to the Graveyard: target 3 banished Spells or Traps; place them on the bottom of their
// owners' Decks in any order, then draw 1 card. Each effect once per turn.
#include "card_script.h"

namespace c10851853 {

constexpr Passcode id = 10851853;

constexpr SummonOptions kOwnSummon = {.ignore_conditions = true};

static bool spcon(const Call& call) {
  return (call.rp == call.tp && call.re.IsTrapEffect()) ||
         (call.rp == call.Opponent() && call.re.IsSpellEffect());
}

static void spop(const Call& call) {
  if (step::SummonSelfWith(call, kOwnSummon)) call.Handler().CompleteProcedure();
}

static bool tdfilter(Card c) { return c.IsFaceup() && c.IsSpellTrap() && c.IsAbleToDeck(); }

static bool tdtg(const Call& call) {
  if (call.chkc) return false;
  Query banished = Both(LOCATION_REMOVED).Where(tdfilter);
  if (call.IsProbe())
    return step::CanTarget(call, banished, 3) && Duel::IsPlayerCanDraw(call.tp, 1);
  Group targets = step::Target(call.tp, HINTMSG_TODECK, banished, 3, 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::SendtoDeck(targets, SEQ_DECKBOTTOM, REASON_EFFECT) == 0) return;
  Group returned =
      Duel::GetOperatedGroup().Match([](Card c) { return c.IsLocation(LOCATION_DECK); });
  if (returned.empty()) return;
  auto [yours, theirs] = returned.Split([&](Card c) { return c.IsControler(call.tp); });
  if (!yours.empty()) Duel::SortDeckbottom(call.tp, call.tp, yours.size());
  if (!theirs.empty()) Duel::SortDeckbottom(call.tp, call.Opponent(), theirs.size());
  Duel::BreakEffect();
  Duel::Draw(call.tp, 1, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(false)
      .Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_CHAIN_SOLVED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf(kOwnSummon))
      .SetOperation(spop)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10851853
