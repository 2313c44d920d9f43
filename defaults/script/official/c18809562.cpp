// Add a Spell from your hand to the opponent's hand, then add a Level 7 or 8 DARK monster from the
// Deck to your hand.
#include "card_script.h"

namespace c18809562 {

constexpr Passcode id = 18809562;

static bool filter(Card c) {
  return c.IsLevel({7, 8}) && c.IsAttribute(ATTRIBUTE_DARK) && c.IsAbleToHand();
}

static Query gifts(Player tp) { return Own(tp, LOCATION_HAND).Where(&Card::IsSpell); }
static Query searched(Player tp) { return Own(tp, LOCATION_DECK).Where(filter); }

static bool target(const Call& call) {
  if (call.IsProbe() && !Duel::IsExistingMatchingCard(gifts(call.tp).Except(call.Handler()))) {
    return false;
  }
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call.tp));
}

static void activate(const Call& call) {
  Card gift = step::SelectOne(call.tp, aux::Stringid(id, 0), gifts(call.tp));
  if (!gift) return;
  Duel::SendtoHand(gift, REASON_EFFECT, call.Opponent());
  Duel::ConfirmCards(call.tp, gift);
  Duel::ShuffleHand(call.tp);
  Duel::ShuffleHand(call.Opponent());
  step::AddToHand(call.tp, step::SelectFollowUp(call.tp, HINTMSG_ATOHAND, searched(call.tp)));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18809562
