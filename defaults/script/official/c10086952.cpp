// Normal Summon or Set 1 monster from your hand or field; while your opponent controls a monster, a
// Level 5 or higher monster from your hand can be Normal Summoned without Tributing. You can banish
// this card from your Graveyard, except the turn it was sent there: add 1 Level 5 or higher monster
// from your Deck or Graveyard to your hand, then Tribute Summon or Set it. That effect once per
// turn.
#include "card_script.h"

namespace c10086952 {

// Offers two separate effects that each end in a Normal Summon or Set. On activation, target and
// activate draw on the same candidates query, which briefly lends a high-Level hand monster a
// no-Tribute procedure to learn whether that makes it summonable. From the Graveyard, thtg and
// thop fetch a Level 5 or higher monster to the hand and then summon or Set it with at least one
// Tribute.
constexpr Passcode id = 10086952;
constexpr NormalSummonOptions kAnyWay = {};
// A minimum of 1 shuts out the no-Tribute procedure, whose condition ntcon accepts only a minimum
// of 0.
constexpr NormalSummonOptions kWithTributes = {.min_tributes = 1};

static bool may_skip_tributes(Player tp) {
  // A summon without Tributes vacates no Monster Zone, so one must be free beforehand.
  return Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_MZONE) > 0 && step::HasRoom(tp);
}

static bool ntcon(Effect, Card c, int min_tributes) {
  return min_tributes == 0 && step::HasRoom(c.GetControler());
}

static Effect no_tribute_procedure(Card source) {
  return SingleEffect(source, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(ntcon);
}

static bool needs_procedure(Card c, bool skip) {
  return skip && c.IsLevelAbove(5) && c.IsLocation(LOCATION_HAND);
}

static Filter candidate(Card source, bool skip) {
  return [source, skip](Card c) {
    if (c.CanSummonOrSet(kAnyWay)) return true;
    if (!needs_procedure(c, skip)) return false;
    // The procedure stays on the card only while the question is asked; left in place, it would
    // outlast this test. A Level 7 hand monster with nothing to Tribute fails the first check but
    // can pass here.
    Effect trial = no_tribute_procedure(source).RegisterOn(c);
    bool summonable = c.IsSummonable(kAnyWay);
    trial.Reset();
    return summonable;
  };
}

static Query candidates(const Call& call, bool skip) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where(candidate(call.Handler(), skip));
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SUMMON, candidates(call, may_skip_tributes(call.tp)));
}

static void activate(const Call& call) {
  // Worked out afresh at resolution, since the opponent's last monster or the free zone may have
  // gone since activation.
  bool skip = may_skip_tributes(call.tp);
  Card tc = step::SelectOne(call.tp, HINTMSG_SUMMON, candidates(call, skip));
  if (!tc) return;
  if (needs_procedure(tc, skip)) {
    // The trial procedure was reset, so the chosen monster gets its own before the summon starts.
    no_tribute_procedure(call.Handler()).SetReset(RESET_EVENT | RESETS_STANDARD).RegisterOn(tc);
  }
  Duel::SummonOrSet(call.tp, tc, kAnyWay);
}

static Filter thfilter(Player tp) {
  return [tp](Card c) {
    if (!c.IsLevelAbove(5) || !c.IsSummonableCard()) return false;
    Card::TributeRequirement needed = c.GetTributeRequirement();
    return Duel::CheckTribute(c, {.min = needed.min, .max = needed.max}) &&
           c.CanSummonOrSet(kWithTributes) && Duel::IsPlayerCanSummon(tp, SUMMON_TYPE_TRIBUTE, c) &&
           c.IsAbleToHand();
  };
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(thfilter(call.tp));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  Duel::SetOperationInfo(CATEGORY_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void thop(const Call& call) {
  Card tc = step::SelectOne(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, searched(call)));
  if (!tc) return;
  // Read before the move, after which the card no longer lies in the Deck. A Graveyard card is
  // highlighted now, while a Deck card is shown to the opponent once it is in the hand.
  bool from_deck = tc.IsLocation(LOCATION_DECK);
  if (!from_deck) Duel::HintSelection(tc);
  if (Duel::SendtoHand(tc, REASON_EFFECT) == 0) return;
  if (from_deck) Duel::ConfirmCards(call.Opponent(), tc);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::SummonOrSet(call.tp, tc, kWithTributes);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10086952
