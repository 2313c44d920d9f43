// Cannot be Normal Summoned or Set, and can only be Special Summoned by a card effect. If you
// control an Ursarctic or Drytron monster other than this card's name: you can Special Summon this
// card from your hand, then you can add 1 Ursarctic or Drytron Spell or Trap from your Deck to your
// hand. You can only use this effect of this card's name once per turn.
#include "families/ursarctic.h"

namespace c14959144 {

constexpr Passcode id = 14959144;

static bool by_action(Effect, Effect summoner) {
  return summoner && summoner.IsHasType(EFFECT_TYPE_ACTIONS);
}

static bool of_either(Card c) { return c.IsSetCard({SET_URSARCTIC, SET_DRYTRON}); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsMonster() && of_either(c) && !c.IsCode(id);
  }));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Query searched = Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSpellTrap() && of_either(c) && c.IsAbleToHand();
  });
  Card card = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_ATOHAND, searched);
  if (card) step::AddToHand(call.tp, card);
}

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(by_action)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_series = {SET_URSARCTIC, SET_DRYTRON}};
}

}  // namespace c14959144
