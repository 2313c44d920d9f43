// You can Tribute this card and reveal 1 Machine monster in your hand; add 1 Machine monster with a
// different Attribute from your Deck to your hand, then, if its ATK is 1200 or less, you can
// Special Summon 1 Machine monster from your hand. If a card you control is destroyed by a card
// effect while this card is in your Graveyard: you can banish this card; destroy 1 card on the
// field. Each once per turn.
#include "card_script.h"

namespace c18616294 {

constexpr Passcode id = 18616294;

static bool is_machine(Card c) { return c.IsMonster() && c.IsRace(RACE_MACHINE); }

static Query other_attribute(Player tp, Attribute attribute) {
  return Own(tp, LOCATION_DECK).Where([attribute](Card c) {
    return is_machine(c) && c.IsAttributeExcept(attribute) && c.IsAbleToHand();
  });
}

static void remember(const Call& call, const Group& revealed) {
  call.e.SetLabel(revealed.GetFirst().GetAttribute());
}

static const Callback& thcost() {
  static const Callback cost =
      Cost::AND({Cost::SelfTribute,
                 Cost::Reveal(
                     [](const Call& call) {
                       return Own(call.tp, LOCATION_HAND).Where([tp = call.tp](Card c) {
                         return is_machine(c) &&
                                Duel::IsExistingMatchingCard(other_attribute(tp, c.GetAttribute()));
                       });
                     },
                     {.then = remember})});
  return cost;
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void thop(const Call& call) {
  Query deck = other_attribute(call.tp, call.e.GetLabel<Attribute>());
  Card added = step::SelectOne(call.tp, HINTMSG_ATOHAND, deck);
  if (!added || Duel::SendtoHand(added, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), added);
  Duel::ShuffleHand(call.tp);
  Query hand = Own(call.tp, LOCATION_HAND).Where(is_machine).Where(step::Summonable(call));
  if (!added.IsAttackBelow(1200) || !step::HasRoom(call.tp) ||
      !Duel::IsExistingMatchingCard(hand) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  if (Card monster = step::SelectFollowUp(call.tp, HINTMSG_SPSUMMON, hand)) {
    Duel::SpecialSummon(monster, call.tp);
  }
}

static bool descon(const Call& call) {
  Player tp = call.tp;
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsReason(REASON_EFFECT) &&
           (c.IsPreviousLocation(LOCATION_MZONE) ||
            (c.IsMonsterCard() && c.IsPreviousLocation(LOCATION_HAND | LOCATION_DECK)));
  });
}

static bool destg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Places(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.count = 1});
  return true;
}

static void desop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_DESTROY,
                              Places(call.tp, LOCATION_ONFIELD, LOCATION_ONFIELD));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::Destroy(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 0})
      .SetCost(thcost())
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18616294
