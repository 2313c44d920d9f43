// If you control no face-up monsters, you can Special Summon this card from your hand; it is
// treated as a Tuner while face-up on the field. You can discard 1 card, and reveal 1 WATER Synchro
// Monster in your Extra Deck; add 1 WATER monster of the same Type and 1 Level lower from your Deck
// to your hand, then you can change this card to face-down Defense Position. For the rest of this
// turn, you cannot Special Summon monsters from the Extra Deck, except WATER monsters. You can only
// use this effect of this card's name once per turn.
#include "card_script.h"

namespace c12975671 {

constexpr Passcode id = 12975671;

static bool spcon(Effect, Card c) {
  if (!c) return true;
  Player tp = c.GetControler();
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         !Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void spop(const Call& call) {
  // Negation does not end it: only leaving the field or turning face-down does.
  call.c.RegisterEffect(SingleEffect(call.c, EFFECT_ADD_TYPE)
                            .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                            .SetValue(TYPE_TUNER)
                            .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD)));
}

static Query searched(Player tp, Race race, int level) {
  return Own(tp, LOCATION_DECK).Where([race, level](Card c) {
    return c.IsMonster() && c.IsAttribute(ATTRIBUTE_WATER) && c.IsRace(race) && c.IsLevel(level) &&
           c.IsAbleToHand();
  });
}

static Query revealed(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([tp = call.tp](Card c) {
    return c.IsSynchroMonster() && c.IsAttribute(ATTRIBUTE_WATER) && !c.IsLevel(1) &&
           !c.IsPublic() &&
           Duel::IsExistingMatchingCard(searched(tp, c.GetRace(), c.GetLevel() - 1));
  });
}

static void remember(const Call& call, const Group& shown) {
  Card c = shown.GetFirst();
  call.e.SetLabel({c.GetRace(), c.GetLevel() - 1});
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(
      CATEGORY_POSITION,
      {.cards = call.Handler(), .count = 1, .player = call.tp, .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static bool not_water_from_extra(Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsAttribute(ATTRIBUTE_WATER);
}

static void thop(const Call& call) {
  Race race = call.e.GetLabel<Race>(0);
  int level = call.e.GetLabel(1);
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call.tp, race, level));
  if (card && Duel::SendtoHand(card, REASON_EFFECT) > 0 && card.IsLocation(LOCATION_HAND)) {
    Duel::ConfirmCards(call.Opponent(), card);
    Duel::ShuffleHand(call.tp);
    Card c = step::RelatedSelf(call);
    if (c && c.IsCanTurnSet() && Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
      Duel::BreakEffect();
      Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
    }
  }
  step::LockSpecialSummons(call, not_water_from_extra, aux::Stringid(id, 3));
  aux::addTempLizardCheck(call.Handler(), call.tp,
                          [](Card c) { return !c.IsOriginalAttribute(ATTRIBUTE_WATER); });
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_POSITION | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCost(Cost::AND({Cost::Discard(), Cost::Reveal(revealed, {.then = remember})}))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12975671
