// While this card is in the Monster Zone, neither it nor the monster it battles can be destroyed by
// that battle. If a card is added to your opponent's hand, except during the Draw Phase: you can
// Special Summon this card from your hand. You can look at 1 random card in your opponent's hand,
// and if it is a monster, you can Special Summon it to your field. Each effect of this card's name
// once per turn.
#include "families/hecahands.h"

namespace c21637502 {

constexpr Passcode id = 21637502;

static bool spcon(const Call& call) {
  return call.eg.IsExists([opp = call.Opponent()](Card c) { return c.IsControler(opp); }) &&
         !Duel::IsPhase(PHASE_DRAW);
}

static bool stealtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void stealop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Card card = hand.RandomSelect(call.tp).GetFirst();
  Duel::ConfirmCards(call.tp, card);
  if (step::HasRoom(call.tp) && card.IsCanBeSpecialSummoned(call.e, call.tp) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    Duel::SpecialSummon(card, call.tp, {.to = call.tp});
  }
  Duel::ShuffleHand(call.Opponent());
}

static void initial_effect(Card c) {
  hecahands::AddBattleRule(c);

  OptionalTrigger(c, LOCATION_HAND, EVENT_TO_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetTarget(stealtg)
      .SetOperation(stealop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21637502
