// Each player gains 1000 Life Points. Then you can discard 1 card; Special Summon 1 Level 1
// Purrely monster from your Deck. A Purrely Xyz monster with this card as material gains this
// effect: once per turn: you can send 1 other card you control to the Graveyard, then target 1
// card your opponent controls; attach it to this card as material.
#include "families/purrely.h"

namespace c29599813 {

// Heals both players and may go on to a Summon from the Deck, and separately lends an effect to a
// monster that holds this card as material. The two effects share no state. In the lent one,
// attcost first sends a card away while making sure a target remains, atttg then picks that
// target, and attop attaches it if both cards still relate to the effect.
constexpr Passcode id = 29599813;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_RECOVER, {.count = 0, .player = PLAYER_ALL, .param = 1000});
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, {.count = 0, .player = call.tp, .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static bool discardable(Card c) { return c.IsDiscardable(); }

static void activate(const Call& call) {
  // Either recovery returning 0 ends the effect before the discard is offered; a 0 here also skips
  // the opponent's gain.
  if (Duel::Recover(call.tp, 1000, REASON_EFFECT) == 0) return;
  if (Duel::Recover(call.Opponent(), 1000, REASON_EFFECT) == 0) return;
  purrely::OfferDiscardForLevelOne(call, aux::Stringid(id, 2), discardable);
}

static bool attcon(const Call& call) { return purrely::Is(call.Handler()); }

static bool takeable(Card c) { return !c.IsType(TYPE_TOKEN) && c.IsAbleToChangeControler(); }

static Query takeable_apart_from(Player tp, Card spent) {
  // Cards equipped to the spent card leave the field with it, so they cannot count as remaining
  // targets. If the opponent's only takeable card is equipped to it, that card cannot pay the
  // cost.
  Group apart = spent ? Group(spent) + spent.GetEquipGroup() : Group();
  return Opposing(tp, LOCATION_ONFIELD).Where(takeable).Except(apart);
}

static Query spendable(const Call& call) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_ONFIELD).Except(call.Handler()).Where([tp](Card c) {
    return c.IsAbleToGraveAsCost() && Duel::IsExistingTarget(takeable_apart_from(tp, c));
  });
}

static bool attcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spendable(call));
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, spendable(call)), REASON_COST);
  return true;
}

static bool atttg(const Call& call) {
  Query cards = Opposing(call.tp, LOCATION_ONFIELD).Where(takeable);
  if (call.chkc) return cards.Matches(call.chkc);
  if (call.IsProbe()) return call.Handler().IsType(TYPE_XYZ) && Duel::IsExistingTarget(cards);
  step::Target(call.tp, HINTMSG_TARGET, cards);
  return true;
}

static void attop(const Call& call) {
  Card xyz = call.Handler();
  Card tc = Duel::GetFirstTarget();
  if (!xyz.IsRelateToEffect(call.e) || !tc || !tc.IsRelateToEffect(call.e) ||
      tc.IsImmuneToEffect(call.e)) {
    return;
  }
  // A Spell or Trap activated earlier in this chain would otherwise still go to the Graveyard once
  // the chain ends, instead of staying attached.
  tc.CancelToGrave();
  Duel::Overlay(xyz, tc, true);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER | CATEGORY_HANDES | CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  // The monster holding this card uses the effect, so call.Handler() in attcon through attop is
  // that monster.
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_XMATERIAL | EFFECT_TYPE_IGNITION)
      .SetRange(LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(attcon)
      .SetCost(attcost)
      .SetTarget(atttg)
      .SetOperation(attop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PURRELY}};
}

}  // namespace c29599813
