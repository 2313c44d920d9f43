// You can reveal 3 Dragons with different names and 3000 or more ATK from your Extra Deck: Special
// Summon this card from your hand. If this card is sent to the Graveyard: you can target 1 face-up
// Dragon Fusion, Synchro, Xyz or Link monster you control; your opponent's card effects cannot
// target it this turn, and nothing can be chained to this effect. You can use each effect of this
// card's name only once per turn.
#include "card_script.h"

namespace c19438484 {

constexpr Passcode id = 19438484;

static Group revealable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsRace(RACE_DRAGON) && c.IsAttackAbove(3000) && !c.IsPublic();
  }));
}

static Pick three_names() { return {.min = 3, .check = aux::dncheck, .hint = HINTMSG_CONFIRM}; }

static bool spcost(const Call& call) {
  Group pool = revealable(call.tp);
  if (call.IsProbe()) return pool.size() >= 3 && aux::CanSelectGroup(pool, three_names());
  Duel::ConfirmCards(call.Opponent(), aux::SelectUnselectGroup(call.tp, pool, three_names()));
  Duel::ShuffleExtra(call.tp);
  return true;
}

static bool shieldtg(const Call& call) {
  Query dragons = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_DRAGON) && c.IsType(TYPE_EXTRA);
  });
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, dragons);
  step::Target(call.tp, HINTMSG_TARGET, dragons);
  Duel::SetChainLimit(aux::FALSE);
  return true;
}

static void shieldop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetDescription(aux::SystemString(3061))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(aux::tgoval)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCost(spcost)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(shieldtg)
      .SetOperation(shieldop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19438484
