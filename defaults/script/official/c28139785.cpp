// During each Standby Phase: you can pay 500 LP; send the top card of your Deck to the Graveyard,
// and if it was a monster, this card gains ATK and DEF equal to its Level x 200. If this card you
// control is destroyed and sent to the Graveyard by your opponent: you can add the monster with the
// lowest Level in your Graveyard to your hand.
#include "card_script.h"

namespace c28139785 {

constexpr Passcode id = 28139785;

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDiscardDeck(call.tp, 1);
  return step::Declare(call, CATEGORY_DECKDES, {.count = 1, .player = call.tp});
}

static void tgop(const Call& call) {
  if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) == 0) return;
  Duel::DiscardDeck(call.tp, 1, REASON_EFFECT);
  Card milled = Duel::GetOperatedGroup().GetFirst();
  Card c = call.Handler();
  if (!milled || !c.IsRelateToEffect(call.e) || !c.IsFaceup()) return;
  if (!milled.IsMonster() || !milled.IsLocation(LOCATION_GRAVE)) return;
  int gain = milled.GetLevel() * 200;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, gain, RESET_EVENT | RESETS_STANDARD_DISABLE);
  step::Give(c, c, EFFECT_UPDATE_DEFENSE, gain, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousControler(call.tp) && call.rp == call.Opponent() && c.IsReason(REASON_DESTROY);
}

static Query monsters(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && c.GetLevel() > 0 && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters(call));
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
}

static void thop(const Call& call) {
  Group lowest = Duel::GetMatchingGroup(monsters(call)).GetMinGroup(&Card::GetLevel).cards;
  if (lowest.size() > 1) lowest = step::Select(call.tp, HINTMSG_ATOHAND, lowest, 1, 1);
  if (!lowest.empty()) step::AddToHand(call.tp, lowest);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DECKDES)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(500))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28139785
