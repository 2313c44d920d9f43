// The opponent can reveal a card of this name in their hand or Deck: if they do, both players gain
// 2000 Life Points; otherwise destroy a monster they control. You can activate only one card of
// this name per turn. Once per duel, if this card is sent from the field to the Graveyard: add it
// to the opponent's hand.
#include "card_script.h"

namespace c21501961 {

constexpr Passcode id = 21501961;

constexpr int kGain = 2000;

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_RECOVER, Amount(PLAYER_ALL, kGain));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static bool is_hidden_copy(Card c) { return c.IsCode(id) && !c.IsPublic(); }

static bool reveals_a_copy(Player player) {
  Query copies = Own(player, LOCATION_HAND | LOCATION_DECK).Where(is_hidden_copy);
  if (!Duel::IsExistingMatchingCard(copies) || !Duel::SelectYesNo(player, aux::Stringid(id, 2))) {
    return false;
  }
  Card copy = step::SelectOne(player, HINTMSG_CONFIRM, copies);
  Duel::ConfirmCards(player.Opponent(), copy);
  if (copy.IsLocation(LOCATION_HAND)) {
    Duel::ShuffleHand(player);
  } else {
    Duel::ShuffleDeck(player);
  }
  return true;
}

static void activate(const Call& call) {
  if (reveals_a_copy(call.Opponent())) {
    Duel::Recover(call.tp, kGain, REASON_EFFECT);
    Duel::Recover(call.Opponent(), kGain, REASON_EFFECT);
    return;
  }
  Card monster = step::SelectOne(call.tp, HINTMSG_DESTROY, Opposing(call.tp, LOCATION_MZONE));
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::Destroy(monster, REASON_EFFECT);
}

static bool thcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool thtg(const Call& call) {
  if (!call.IsProbe()) Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler(), call.tp));
  return true;
}

static void thop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT, call.Opponent());
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER | CATEGORY_DESTROY)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1}, EFFECT_COUNT_CODE_DUEL)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c21501961
