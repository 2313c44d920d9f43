// You can activate only 1 card of this name per turn. Once per chain, when a Link-4 monster is Link
// Summoned: you can place 1 counter on this card (max. 3), then, by the number it has: 1: declare a
// card name; cards with that name have their effects negated until the end of this turn. 2: Special
// Summon 1 Level 4 or lower monster from your Graveyard. 3: send this card to the Graveyard, and
// Special Summon 1 Link-4 monster from your Extra Deck.
#include "card_script.h"

namespace c27104921 {

constexpr Passcode id = 27104921;
constexpr CounterKind kCounter{0x20b};

static bool ctcon(const Call& call) {
  return call.eg.IsExists(
      [](Card c) { return c.IsType(TYPE_LINK) && c.IsLinkSummoned() && c.IsLink(4); });
}

static bool cttg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsCanAddCounter(kCounter, 1) && !c.HasFlagEffect(id);
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_CHAIN);
  Duel::SetOperationInfo(CATEGORY_COUNTER, {.count = 1, .player = PLAYER_0, .param = kCounter});
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, TheCards(c));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_GRAVE | LOCATION_EXTRA));
  return true;
}

// Either name that the card always has.
static bool named(Effect e, Card c) { return c.IsOriginalCodeRule(e.GetLabel<Passcode>()); }

static bool negcon(const Call& call) { return named(call.e, call.re.GetHandler()); }

static void negop(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::NegateEffect(call.ev);
}

static void lock_name(const Call& call) {
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_CODE);
  Passcode code = Duel::AnnounceCard(call.tp);
  Duel::BreakEffect();
  Card c = call.Handler();
  constexpr ResetFlags kTurn = RESET_PHASE | PHASE_END;
  Effect negate = FieldEffect(c, EFFECT_DISABLE)
                      .SetTargetRange(LOCATION_ONFIELD, LOCATION_ONFIELD)
                      .SetTarget(named)
                      .SetLabel(code)
                      .SetReset(kTurn);
  negate.RegisterFor(call.tp);
  DuelWatcher(c, EVENT_CHAIN_SOLVING)
      .SetCondition(negcon)
      .SetOperation(negop)
      .SetLabel(code)
      .SetReset(kTurn)
      .RegisterFor(call.tp);
  negate.Clone()
      .SetCode(EFFECT_DISABLE_TRAPMONSTER)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .RegisterFor(call.tp);
}

static void revive(const Call& call) {
  Query low = Own(call.tp, LOCATION_GRAVE)
                  .Where([](Card m) { return m.IsMonster() && m.IsLevelBelow(4); })
                  .Where(step::Summonable(call));
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(low) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Card chosen = step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, low));
  if (!chosen) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(chosen, call.tp);
}

static void call_link(const Call& call) {
  Card c = call.Handler();
  Query links = Own(call.tp, LOCATION_EXTRA)
                    .Where([](Card m) { return m.IsLink(4); })
                    .Where(step::Summonable(call));
  if (!c.IsAbleToGrave() || Duel::GetLocationCountFromEx(call.tp) <= 0 ||
      !Duel::IsExistingMatchingCard(links) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  Duel::BreakEffect();
  if (Duel::SendtoGrave(c, REASON_EFFECT) == 0) return;
  Card chosen = step::SelectOne(call.tp, HINTMSG_SPSUMMON, links);
  if (chosen) Duel::SpecialSummon(chosen, call.tp);
}

static void ctop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || !c.IsFaceup() || !c.AddCounter(kCounter, 1)) return;
  switch (c.GetCounter(kCounter)) {
    case 1:
      if (Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) lock_name(call);
      break;
    case 2:
      revive(call);
      break;
    case 3:
      call_link(call);
      break;
  }
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(kCounter);
  c.SetCounterLimit(kCounter, 3);
  Activation(c)
      .SetHintTiming(TIMING_SPSUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(ctcon)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c27104921
