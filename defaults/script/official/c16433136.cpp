// Equip only to a Mikanko monster. It cannot be destroyed by card effects. When your opponent
// Special Summons a monster: you can target 1 monster you control and 1 monster your opponent
// controls; return them to the hand. You can use this effect of this card's name only once per
// turn.
#include "families/mikanko.h"

namespace c16433136 {

constexpr Passcode id = 16433136;

static bool thcon(const Call& call) {
  return call.eg.IsExists([p = call.Opponent()](Card c) { return c.IsControler(p); });
}

static bool one_of_yours(Player tp, const Group& g) {
  return g.IsExists([tp](Card c) { return c.IsControler(tp); }, 1) &&
         !g.IsExists([tp](Card c) { return c.IsControler(tp); }, 2);
}

static bool thtg(const Call& call) {
  if (call.chkc) return false;
  Player tp = call.tp;
  Group candidates = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([e = call.e](Card c) {
    return c.IsAbleToHand() && c.IsCanBeEffectTarget(e);
  }));
  Pick pair = {.min = 2,
               .check = [tp](const Group& g) { return g.size() < 2 || one_of_yours(tp, g); },
               .hint = HINTMSG_TARGET};
  if (call.IsProbe()) return aux::CanSelectGroup(candidates, pair);
  Group targets = aux::SelectUnselectGroup(tp, candidates, pair);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(
      CATEGORY_TOHAND,
      {.cards = targets, .count = 2, .player = PLAYER_ALL, .param = LOCATION_MZONE});
  return true;
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, mikanko::Is);

  EquipEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).SetValue(1).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIKANKO}};
}

}  // namespace c16433136
