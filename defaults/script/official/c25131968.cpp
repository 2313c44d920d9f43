// At the end of the Battle Phase: return this card to the hand. Once per turn: you can Special
// Summon 1 "52126602" from your hand or Deck to your opponent's field in Defense Position. If this
// card is Special Summoned by the effect of "52126602": your opponent draws 2 cards, then discards
// 1 card.
#include "card_script.h"

namespace c25131968 {

// Runs three effects that divide their work the same way: a target function answers a probe on
// whether the effect is possible or, when not probing, declares what will happen, and an operation
// carries it out at resolution. The board can change in between, so the return and the summon
// check again before acting. The draw effect instead hands its player and card count to its
// operation through the chain.
constexpr Passcode id = 25131968;
constexpr Passcode kPartner = 52126602;

static bool thtg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToHand();
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void thop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) step::AddToHand(call.tp, c);
}

// The filter and the summon share these options, so a card is tested for the same field and
// position it will be placed in.
static SummonOptions to_opponent(const Call& call) {
  return {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE};
}

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([call](Card c) {
    return c.IsCode(kPartner) && c.IsCanBeSpecialSummoned(call.e, call.tp, to_opponent(call));
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE) > 0 &&
           Duel::IsExistingMatchingCard(partners(call));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
}

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE) <= 0) return;
  Card partner = step::SelectOne(call.tp, HINTMSG_SPSUMMON, partners(call));
  if (partner) Duel::SpecialSummon(partner, call.tp, to_opponent(call));
}

// call.re is tested first because a summon not made by an effect leaves it empty.
static bool drcon(const Call& call) { return call.re && call.re.GetHandler().IsCode(kPartner); }

static bool drtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetPlayer(call.Opponent());
  Duel::SetTargetParam(2);
  Duel::SetOperationInfo(CATEGORY_DRAW, {.count = 2, .player = call.Opponent()});
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 1, .player = call.Opponent()});
  return true;
}

static void drop(const Call&) {
  LinkInfo info = Duel::GetChainInfo(0);
  Player player = info.target_player;
  // Drawing nothing ends the effect here, so the discard depends on at least one card having been
  // drawn.
  if (Duel::Draw(player, info.target_param, REASON_EFFECT) <= 0) return;
  Duel::ShuffleHand(player);
  // Makes the discard happen after the draw, not at the same time as it.
  Duel::BreakEffect();
  Duel::DiscardHand(player, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  // The pair {id, 1} keeps a count apart from the plain id used by the summon above, so using one
  // does not spend the other.
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DRAW | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c25131968
