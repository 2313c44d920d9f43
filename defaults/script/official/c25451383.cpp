// This card's name becomes CARD_ALBAZ while it is in the Monster Zone or the Graveyard. From your
// hand or Graveyard: send CARD_ALBAZ or 1 Branded Spell/Trap from your hand or Deck to the
// Graveyard; if you sent a card from the hand, Special Summon this card; if from the Deck, place
// this card on the bottom of the Deck, then, if it was in your hand, draw 1 card. Once per turn.
#include "families/branded.h"

namespace c25451383 {

constexpr Passcode id = 25451383;
constexpr int kSummonMode = 0;
constexpr int kDeckMode = 1;

// A card that can pay, from where it lies, for the outcome that it chooses.
static bool costfilter(Card c, const Call& call) {
  if (!(c.IsCode(CARD_ALBAZ) || (c.IsSpellTrap() && c.IsSetCard(SET_BRANDED)))) return false;
  if (!c.IsAbleToGraveAsCost()) return false;
  Card self = call.Handler();
  if (c.IsLocation(LOCATION_HAND)) return step::CanSummonSelf(call);
  return self.IsAbleToDeck() &&
         (self.IsLocation(LOCATION_GRAVE) || Duel::IsPlayerCanDraw(call.tp, 1));
}

static Query payable(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([call](Card c) {
    return costfilter(c, call);
  });
}

static bool cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(payable(call));
  Card paid = step::SelectOne(call.tp, HINTMSG_TOGRAVE, payable(call));
  call.e.SetLabel(paid.IsLocation(LOCATION_DECK) ? kDeckMode : kSummonMode);
  Duel::SendtoGrave(paid, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Card self = call.Handler();
  if (call.e.GetLabel() == kSummonMode) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(self));
    return true;
  }
  call.e.SetCategory(CATEGORY_TODECK);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(self));
  if (self.IsLocation(LOCATION_HAND)) {
    call.e.SetCategory(CATEGORY_TODECK | CATEGORY_DRAW);
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  }
  return true;
}

static void operation(const Call& call) {
  Card self = step::RelatedSelf(call);
  if (!self) return;
  if (call.e.GetLabel() == kSummonMode) {
    if (step::HasRoom(call.tp)) Duel::SpecialSummon(self, call.tp);
    return;
  }
  bool from_hand = self.IsLocation(LOCATION_HAND);
  if (Duel::SendtoDeck(self, SEQ_DECKBOTTOM, REASON_EFFECT) > 0 && self.IsLocation(LOCATION_DECK) &&
      from_hand) {
    Duel::BreakEffect();
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(CARD_ALBAZ)
      .Register();

  Ignition(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ALBAZ},
          .listed_series = {SET_BRANDED}};
}

}  // namespace c25451383
