// You can banish 2 Dragon or WATER monsters from your hand and/or Graveyard, except this card;
// Special Summon this card from your hand or Graveyard. During your opponent's End Phase, if this
// card was Special Summoned: return it to the hand. You can discard this card and 1 WATER monster
// to the Graveyard; send 1 monster from your Deck to the Graveyard. If this card is banished: you
// can add 1 WATER Dragon monster from your Deck to your hand. You can only use 1 effect of this
// card's name per turn, and only once that turn.
#include "card_script.h"

namespace c26400609 {

constexpr Passcode id = 26400609;

static Group banishable(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE)
          .Except(call.Handler())
          .Where([](Card c) {
            return (c.IsRace(RACE_DRAGON) || c.IsAttribute(ATTRIBUTE_WATER)) &&
                   c.IsAbleToRemoveAsCost() &&
                   (c.IsLocation(LOCATION_HAND) || aux::SpElimFilter(c, {.faceup = true}));
          }));
}

static bool spcost(const Call& call) {
  Group pool = banishable(call);
  Pick pair = {.min = 2, .check = aux::ChkfMMZ(call.tp, 1), .hint = HINTMSG_REMOVE};
  if (call.IsProbe()) return pool.size() >= 2 && aux::CanSelectGroup(pool, pair);
  Group g = aux::SelectUnselectGroup(call.tp, pool, pair);
  Duel::Remove(g, POS_FACEUP, REASON_COST);
  return true;
}

static bool retcon(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && call.Handler().IsSpecialSummoned();
}

static bool rettg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
}

static void retop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
}

static bool millable(Card c) { return c.IsMonster() && c.IsAbleToGrave(); }

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.tp, LOCATION_DECK).Except(call.Handler()).Where(millable));
  }
  return step::Declare(call, CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
}

static void tgop(const Call& call) {
  Group g = step::Select(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(millable));
  if (!g.empty()) Duel::SendtoGrave(g, REASON_EFFECT);
}

static bool water_dragon(Card c) { return c.IsRace(RACE_DRAGON) && c.IsAttribute(ATTRIBUTE_WATER); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelfIntoFreedZone())
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(retcon)
      .SetTarget(rettg)
      .SetOperation(retop)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, id)
      .SetCost(DragonRuler::SelfDiscardToGraveCost(ATTRIBUTE_WATER))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 3))
      .Does(action::Search(Yours(LOCATION_DECK, water_dragon), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26400609
