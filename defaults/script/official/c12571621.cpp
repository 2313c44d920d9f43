// You can target 1 face-up Virtual World card you control; send 1 Virtual World card of another
// card type (Monster, Spell or Trap) from your Deck to the Graveyard, and if you do, Special Summon
// this card from your hand, then, during the End Phase of this turn, you can add 1 Virtual World
// monster, except a card of this name, from your Graveyard to your hand. You cannot Special Summon
// monsters the turn you activate this, except Level or Rank 3 or higher monsters. You can use this
// effect of this card's name only once per turn.
#include "families/virtual_world.h"

namespace c12571621 {

constexpr Passcode id = 12571621;
constexpr CardType kKinds = TYPE_MONSTER | TYPE_SPELL | TYPE_TRAP;

static CardType kind(Card c) { return c.GetType() & kKinds; }

static Query sent(Player tp, CardType other_than) {
  return Own(tp, LOCATION_DECK).Where([other_than](Card c) {
    return virtual_world::Is(c) && !c.IsType(other_than) && c.IsAbleToGrave();
  });
}

static Query targets(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && virtual_world::Is(c) && Duel::IsExistingMatchingCard(sent(tp, kind(c)));
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return targets(call).Matches(call.chkc);
  if (call.IsProbe()) return step::CanSummonSelf(call) && step::CanTarget(call, targets(call));
  step::Target(call.tp, HINTMSG_TARGET, targets(call));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static Filter returned() {
  return aux::NecroValleyFilter([](Card c) {
    return c.IsMonster() && virtual_world::Is(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(returned()));
}

static void thop(const Call& call) {
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  step::AddToHand(call.tp, Own(call.tp, LOCATION_GRAVE).Where(returned()));
}

static void spop(const Call& call) {
  virtual_world::LockLowSummons(call);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1),
                          {.property = EFFECT_FLAG_OATH});
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call.tp, kind(tc)));
  if (!card || Duel::SendtoGrave(card, REASON_EFFECT) == 0 || !card.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SpecialSummon(c, call.tp) == 0) return;
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetOperation(thop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_VIRTUAL_WORLD}};
}

}  // namespace c12571621
