// When an opponent's Special Summoned monster declares a direct attack, and its ATK is equal to or
// higher than your Life Points: negate the attack and draw 1 card, then you can Special Summon 1
// Stardust card from your Extra Deck or Graveyard. You can activate only 1 card of this card's name
// per turn.
#include "card_script.h"

namespace c20590784 {

constexpr Passcode id = 20590784;

static bool target(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) {
    // Only while it is still in the battle: one that has moved on since is another card, though
    // the battle still names it.
    return Duel::IsPlayerCanDraw(call.tp, 1) && attacker.IsRelateToBattle() &&
           attacker.GetAttack() >= Duel::GetLP(call.tp) && attacker.IsSpecialSummoned();
  }
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_EXTRA | LOCATION_GRAVE));
  return true;
}

static Query stardust(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA | LOCATION_GRAVE)
      .Where([tp, summonable = step::Summonable(call)](Card c) {
        if (!c.IsSetCard(SET_STARDUST) || !summonable(c)) return false;
        if (c.IsLocation(LOCATION_GRAVE)) return step::HasRoom(tp);
        return Duel::GetLocationCountFromEx(tp, Group(), c) > 0;
      });
}

static void activate(const Call& call) {
  if (!Duel::NegateAttack() || Duel::Draw(call.tp, 1, REASON_EFFECT) == 0) return;
  Query summoned = step::GraveGuarded(call, stardust(call));
  if (!Duel::IsExistingMatchingCard(summoned) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  Duel::BreakEffect();
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned);
  if (card) Duel::SpecialSummon(card, call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_DRAW | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(aux::OpponentAttacksDirectly)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_STARDUST}};
}

}  // namespace c20590784
