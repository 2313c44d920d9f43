// During the Main Phase (Quick Effect): you can discard this card; Ritual Summon 1 Megalith Ritual
// Monster from your hand, other than this card, by Tributing monsters from your hand or field whose
// total Levels equal or exceed its Level, without Tributing this card. When your opponent activates
// a card or effect that targets a card you control (Quick Effect): you can place 1 Ritual Monster
// from your Graveyard on the bottom of the Deck; negate the activation, and if you do, destroy that
// card. You can use each effect of this card's name only once per turn.
#include "families/megalith.h"

namespace c25726386 {

constexpr Passcode id = 25726386;

// The check reads of a card only whether it is this one.
static Ritual::Options chosen_ritual(Card self) {
  return {
      .lvtype = RITPROC_GREATER,
      .filter = [](Card c, const Call& call) { return megalith::Is(c) && c != call.Handler(); },
      .forcedselection =
          Ritual::Reading([self](Card c) { return static_cast<std::int64_t>(c == self); },
                          [self](const Call&, const Group& chosen, Card) {
                            bool holds_self = chosen.IsContains(self);
                            return Verdict(!holds_self, holds_self);
                          }),
  };
}

static const Ritual::Options& resolved_ritual() {
  static const Ritual::Options options = {.lvtype = RITPROC_GREATER, .filter = megalith::Is};
  return options;
}

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static bool targets_own_field(const Call& call) {
  return step::AnsweredTargets(call).IsExists(
      [tp = call.tp](Card c) { return c.IsOnField() && c.IsControler(tp); });
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) &&
         Duel::IsChainNegatable(call.ev) && targets_own_field(call);
}

static Query rituals(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsRitualMonster() && c.IsAbleToDeck();
  });
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(rituals(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return step::DeclareNegateAndDestroy(call);
}

static void negop(const Call& call) {
  Card returned = step::SelectOne(call.tp, HINTMSG_TODECK, rituals(call));
  if (!returned) return;
  Duel::HintSelection(returned);
  if (Duel::SendtoDeck(returned, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 ||
      !returned.IsLocation(LOCATION_DECK)) {
    return;
  }
  step::NegateAndDestroy(call);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(Ritual::Target(chosen_ritual(c)))
      .SetOperation(Ritual::Operation(resolved_ritual()))
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MEGALITH}};
}

}  // namespace c25726386
