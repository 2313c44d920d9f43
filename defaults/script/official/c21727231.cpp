// You can Special Summon this card from your hand, and if you do, target 1 Therion monster or Aqua
// monster in your Graveyard; equip it to this card. During your opponent's turn (Quick Effect): you
// can target 1 face-up Therion card in your Spell & Trap Zone and 1 card your opponent controls;
// return them to the hand. A Therion monster equipped with this card gains 700 ATK and this card's
// second effect. You can use each effect of this card's name once per turn.
#include "families/therion.h"

namespace c21727231 {

constexpr Passcode id = 21727231;

static bool thcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static Query candidates(const Call& call) {
  return Both(LOCATION_ONFIELD).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsCanBeEffectTarget(e) && c.IsAbleToHand() &&
           (!c.IsControler(tp) || (c.IsFaceup() && therion::Is(c) && c.IsLocation(LOCATION_SZONE) &&
                                   c.GetSequence() < 5));
  });
}

// Exactly one of the pair is the player's own.
static GroupCheck one_of_yours(Player tp) {
  return [tp](const Group& chosen) {
    int own = chosen.FilterCount([tp](Card c) { return c.IsControler(tp); });
    return Verdict(own == 1, own > 1);
  };
}

static bool thtg(const Call& call) {
  if (call.chkc) return false;
  Pick pick = {.min = 2, .check = one_of_yours(call.tp), .hint = HINTMSG_RTOHAND};
  Group cards = Duel::GetMatchingGroup(candidates(call));
  if (call.IsProbe()) return aux::CanSelectGroup(cards, pick);
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Group pair = aux::SelectUnselectGroup(call.tp, cards, pick);
  Duel::SetTargetCard(pair);
  Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = pair, .count = 2});
  return true;
}

static void initial_effect(Card c) {
  therion::AddEquipSummon<RACE_AQUA>(c, id);

  Effect bounce = Quick(c, LOCATION_MZONE)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_TOHAND)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
                      .SetCountLimit(1, {id, 1})
                      .SetCondition(thcon)
                      .SetTarget(thtg)
                      .SetOperation(step::SendTargetsToHand)
                      .Register();
  therion::AddEquipBonus(c, bounce);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THERION}};
}

}  // namespace c21727231
