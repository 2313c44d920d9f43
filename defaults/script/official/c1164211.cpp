// Cannot be destroyed by Spell or Trap effects. You can place this card from your hand face-up in
// your Spell & Trap Zone as a Continuous Spell. You can only use this effect of this card's name
// once per turn. While this card is a Continuous Spell: you can pay 2000 Life Points, or reveal 1
// card in your hand that names the Cross; Special Summon this card, then you can add 1 of that card
// from your Deck to your hand. You can only use this effect of this card's name once per turn.
#include "card_script.h"

namespace c1164211 {

constexpr Passcode id = 1164211;
constexpr ResetFlags kWhileInSpellZone = RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET);
constexpr int kLifePoints = 2000;

static bool pltg(const Call& call) {
  return !call.IsProbe() || Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0;
}

static void plop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || c.IsImmuneToEffect(call.e)) return;
  if (!Duel::MoveToField(c, call.tp, {.location = LOCATION_SZONE, .position = POS_FACEUP})) return;
  step::Give(c, c, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS, kWhileInSpellZone,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool spcon(const Call& call) { return call.Handler().IsContinuousSpell(); }

static Query crosses(Player tp, Location places) {
  return Own(tp, places).Where([](Card c) { return c.IsCode(CARD_MILLENNIUM_CROSS); });
}

static Query revealable(Player tp) {
  return crosses(tp, LOCATION_HAND).Where([](Card c) { return !c.IsPublic(); });
}

static bool spcost(const Call& call) {
  bool pay = Duel::CheckLPCost(call.tp, kLifePoints);
  bool reveal = Duel::IsExistingMatchingCard(revealable(call.tp));
  if (call.IsProbe()) return pay || reveal;
  int way = pay && reveal ? Duel::SelectEffect(call.tp, {{pay, aux::Stringid(id, 2)},
                                                         {reveal, aux::Stringid(id, 3)}})
                          : (pay ? 1 : 2);
  if (way == 1) {
    Duel::PayLPCost(call.tp, kLifePoints);
    return true;
  }
  Card cross = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call.tp));
  if (!cross) return false;
  Duel::ConfirmCards(call.Opponent(), cross);
  Duel::ShuffleHand(call.tp);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Query found = crosses(call.tp, LOCATION_DECK).Where(&Card::IsAbleToHand);
  if (!Duel::IsExistingMatchingCard(found) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 4))) {
    return;
  }
  Card cross = step::SelectOne(call.tp, HINTMSG_ATOHAND, found);
  if (!cross) return;
  Duel::BreakEffect();
  step::AddToHand(call.tp, cross);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Effect re) { return re && re.IsSpellTrapEffect(); })
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetTarget(pltg)
      .SetOperation(plop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MILLENNIUM_CROSS},
          .listed_series = {SET_MILLENNIUM}};
}

}  // namespace c1164211
