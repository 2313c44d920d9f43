// When an opponent's monster declares a direct attack: target it; negate the attack, then add 1
// Performapal monster from your Deck to your hand whose DEF is less than or equal to that monster's
// ATK, and then you can add 1 more whose DEF is less than or equal to the ATK that is left. You
// cannot Special Summon monsters from the Extra Deck until the end of your next turn.
#include "families/performapal.h"

namespace c22765132 {

constexpr Passcode id = 22765132;

static Query fitting(Player tp, int most, Card except = {}) {
  return Own(tp, LOCATION_DECK)
      .Where([most](Card c) {
        return performapal::IsMonster(c) && c.IsDefenseBelow(most) && c.IsAbleToHand();
      })
      .Except(except);
}

static bool target(const Call& call) {
  // Only while it is still in the battle: one that has moved on since is another card, though the
  // battle still names it.
  Card attacker = Duel::GetAttacker();
  if (call.chkc) return call.chkc == attacker && attacker.IsRelateToBattle();
  if (call.IsProbe()) {
    return attacker.IsRelateToBattle() && attacker.IsCanBeEffectTarget(call.e) &&
           Duel::IsExistingMatchingCard(fitting(call.tp, attacker.GetAttack()));
  }
  Duel::SetTargetCard(attacker);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void search(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  if (!tc) return;
  int left = tc.GetAttack();
  Card first = step::SelectOne(call.tp, HINTMSG_ATOHAND, fitting(call.tp, left));
  if (!first) return;
  left -= first.GetDefense();
  Group added = first;
  Query more = fitting(call.tp, left, first);
  if (Duel::IsExistingMatchingCard(more) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    if (Card second = step::SelectOne(call.tp, HINTMSG_ATOHAND, more)) added.AddCard(second);
  }
  step::AddToHand(call.tp, added);
}

static bool from_extra(Effect, Card c) { return c.IsLocation(LOCATION_EXTRA); }

static void activate(const Call& call) {
  if (Duel::NegateAttack()) search(call);
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  // Until the end of the player's next turn.
  ResetFlags reset = RESET_PHASE | PHASE_END | RESET_SELF_TURN;
  int count = Duel::IsTurnPlayer(call.tp) ? 2 : 1;
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .SetTarget(from_extra)
      .SetReset(reset, count)
      .RegisterFor(call.tp);
  aux::addTempLizardCheck(call.Handler(), call.tp, {}, {.reset = reset, .reset_count = count});
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::OpponentAttacksDirectly)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PERFORMAPAL}};
}

}  // namespace c22765132
