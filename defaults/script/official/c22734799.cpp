// You can reveal this card in your hand; discard 1 card, and if you do, Special Summon 1 Sacred
// Beast monster that is not Level 8 from your hand in Defense Position, ignoring its revive limit.
// You can discard 1 card; Special Summon 1 such monster from your hand or Graveyard, other than
// this card. You can banish this card from your Graveyard; Special Summon 1 such monster from your
// Graveyard. You can use each effect of this card's name once per turn.
#include "families/sacred_beast.h"

namespace c22734799 {

constexpr Passcode id = 22734799;

static Filter eligible(const Call& call) {
  return [e = call.e, tp = call.tp](Card m) {
    return sacred_beast::Is(m) && m.IsMonster() && !m.IsLevel(8) &&
           m.IsCanBeSpecialSummoned(e, tp,
                                    {.ignore_revive_limit = true, .position = POS_FACEUP_DEFENSE});
  };
}

static void summon(const Call& call, Card m) {
  if (Duel::SpecialSummon(m, call.tp,
                          {.ignore_revive_limit = true, .position = POS_FACEUP_DEFENSE}) > 0) {
    m.CompleteProcedure();
  }
}

// ---- From the hand
static Query discarded(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsDiscardable(REASON_EFFECT); });
}

static bool handtg(const Call& call) {
  if (call.IsProbe()) {
    if (!step::HasRoom(call.tp)) return false;
    Group hand = Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND));
    Filter can_summon = eligible(call);
    return Duel::GetMatchingGroup(discarded(call)).IsExists([&](Card d) {
      return hand.IsExists([&](Card m) { return m != d && can_summon(m); });
    });
  }
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 1, .player = call.tp});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void handop(const Call& call) {
  if (Duel::DiscardHand(
          call.tp, [](Card c) { return c.IsDiscardable(REASON_EFFECT); }, 1, 1,
          REASON_EFFECT | REASON_DISCARD) == 0) {
    return;
  }
  if (!step::HasRoom(call.tp)) return;
  if (Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                               Own(call.tp, LOCATION_HAND).Where(eligible(call)))) {
    summon(call, m);
  }
}

// ---- From the field
// Keeps the card discarded for the cost, to leave it out while it stays where it went.
static bool keep_discarded(const Call& call) {
  if (call.IsProbe()) return true;
  Card discarded_card = Duel::GetOperatedGroup().GetFirst();
  if (discarded_card) discarded_card.CreateEffectRelation(call.e);
  call.e.SetLabelObject(discarded_card);
  return true;
}

static Query from(const Call& call, Location places) {
  return Own(call.tp, places).Except(call.Handler()).Where(eligible(call));
}

static bool fieldtg(const Call& call) {
  return step::FindToSummon(call, from(call, LOCATION_HAND | LOCATION_GRAVE), PLAYER_0);
}

static void fieldop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Query pool = step::GraveGuarded(call, from(call, LOCATION_HAND | LOCATION_GRAVE));
  Card discarded_card = call.e.GetLabelObject<Card>();
  if (discarded_card && discarded_card.IsRelateToEffect(call.e)) pool = pool.Except(discarded_card);
  if (Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, pool)) summon(call, m);
}

// ---- From the Graveyard
static bool gravetg(const Call& call) {
  return step::FindToSummon(call, from(call, LOCATION_GRAVE), PLAYER_0);
}

static void graveop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  if (Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                               step::GraveGuarded(call, from(call, LOCATION_GRAVE)))) {
    summon(call, m);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfReveal)
      .SetTarget(handtg)
      .SetOperation(handop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::AND({Cost::Discard(), keep_discarded}))
      .SetTarget(fieldtg)
      .SetOperation(fieldop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 2})
      .SetCost(Cost::SelfBanish)
      .SetTarget(gravetg)
      .SetOperation(graveop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SACRED_BEAST}};
}

}  // namespace c22734799
