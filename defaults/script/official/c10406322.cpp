// 2 Level 8 monsters
// Once per turn: you can declare 1 card name that is not an Extra Deck monster's; excavate the top
// card of your Deck, and if it is the declared card, add it to your hand. Otherwise, send it to the
// Graveyard. Once per turn, if a card or cards in your Deck are sent to the Graveyard by a card
// effect: you can detach 1 material from this card, then target 1 card on the field; return it to
// the top or bottom of the Deck.
#include "families/sylvan.h"

namespace c10406322 {

constexpr Passcode id = 10406322;

static bool thtg(const Call& call) {
  if (call.IsProbe() && !sylvan::CanExcavate(call)) return false;
  return step::DeclareCardName(call, id, {TYPE_EXTRA, OPCODE_ISTYPE, OPCODE_NOT});
}

static void thop(const Call& call) {
  if (!sylvan::CanExcavate(call)) return;
  Card top = sylvan::Excavate(call.tp, 1).GetFirst();
  if (!top) return;
  Passcode declared = Duel::GetChainInfo().target_param;
  if (top.IsCode(declared) && top.IsAbleToHand()) {
    Duel::DisableShuffleCheck();
    Duel::SendtoHand(top, REASON_EFFECT);
    Duel::ShuffleHand(call.tp);
  } else {
    sylvan::SendExcavated(top);
  }
}

static bool tdcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousLocation(LOCATION_DECK) && c.IsPreviousControler(tp) &&
           c.IsReason(REASON_EFFECT);
  });
}

static bool tdtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK,
                                Both(LOCATION_ONFIELD).Where(&Card::IsAbleToDeck));
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  DeckSequence place = SEQ_DECKTOP;
  if (!tc.IsType(TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ)) {
    int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 2), aux::Stringid(id, 3)});
    place = option == 0 ? SEQ_DECKTOP : SEQ_DECKBOTTOM;
  }
  Duel::SendtoDeck(tc, place, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 8, .count = 2});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(tdcon)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10406322
