// Target 1 to 3 cards in the Graveyards; banish them, then discard 1 Fiend monster. Once per turn.
// From your Graveyard, except the turn it was sent there: banish this card, then target 1 of your
// banished Fiend monsters; add it to your hand.
#include "families/dark_world.h"

namespace c30284022 {

// Registers an activation that banishes targets and then discards a Fiend from the hand, and a
// Graveyard effect that recovers a banished Fiend. The activation checks fiends_in_hand twice,
// once to allow the activation and again at resolution, when the discard is chosen.
constexpr Passcode id = 30284022;

static Query banishable(Player tp) {
  // The Monster Zone is searched too because SpElimFilter decides, card by card, whether a monster
  // there may count in place of one in the Graveyard.
  return Both(LOCATION_GRAVE | LOCATION_MZONE).Where([tp](Card c) {
    return c.IsAbleToRemove(tp) && aux::SpElimFilter(c);
  });
}

static Query fiends_in_hand(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return c.IsRace(RACE_FIEND) && c.IsDiscardable(REASON_EFFECT);
  });
}

static bool rmtg(const Call& call) {
  Query cards = banishable(call.tp);
  if (call.chkc) return cards.Matches(call.chkc);
  if (call.IsProbe()) {
    // The discard happens at resolution, yet a discardable Fiend must already be in hand to
    // activate.
    return Duel::IsExistingTarget(cards) && Duel::IsExistingMatchingCard(fiends_in_hand(call.tp));
  }
  Group targets = step::Target(call.tp, HINTMSG_REMOVE, cards, 1, 3);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(targets));
  Duel::SetOperationInfo(CATEGORY_HANDES, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void rmop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (Duel::Remove(targets, POS_FACEUP, REASON_EFFECT) == 0) return;
  // A removed card can end up elsewhere, so the locations are checked as well as the count. With
  // three targets, one that reached LOCATION_REMOVED is enough to go on to the discard.
  if (!targets.IsExists([](Card c) { return c.IsLocation(LOCATION_REMOVED); })) return;
  Card fiend = step::SelectOne(call.tp, HINTMSG_DISCARD, fiends_in_hand(call.tp));
  if (!fiend) return;
  // The break makes the discard happen after the banishing, not at the same time.
  Duel::BreakEffect();
  Duel::SendtoGrave(fiend, REASON_EFFECT | REASON_DISCARD);
}

static Query banished_fiends(Player tp) {
  return Own(tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_FIEND) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, banished_fiends(call.tp));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  // There is no count limit here: paying the cost takes the card out of the Graveyard, the place
  // this effect needs.
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::exccon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30284022
