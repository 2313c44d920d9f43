// Special Summon 1 Time Thief monster from your hand. You can banish this card from your Graveyard,
// then target 1 Time Thief Xyz monster you control: attach 1 Time Thief monster, 1 Time Thief
// Spell and 1 Time Thief Trap from your Graveyard to it as material. You can use only 1 effect of
// this card's name per turn, and only once that turn.
#include "families/time_thief.h"

namespace c10877309 {

constexpr Passcode id = 10877309;

static bool trio(const Group& cards) {
  return cards.size() == 3 && cards.IsExists(&Card::IsMonster) && cards.IsExists(&Card::IsSpell) &&
         cards.IsExists(&Card::IsTrap);
}

// No selection with two cards of one kind can grow into a trio.
static bool one_of_each_kind(const Group& cards) {
  return cards.Filter(&Card::IsMonster).size() <= 1 && cards.Filter(&Card::IsSpell).size() <= 1 &&
         cards.Filter(&Card::IsTrap).size() <= 1;
}

static Pick kTrio() {
  return {.min = 3, .check = trio, .viable = one_of_each_kind, .hint = HINTMSG_XMATERIAL};
}

static Query materials(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(time_thief::Is);
}

static bool mattg(const Call& call) {
  if (call.IsProbe()) {
    if (call.chkc) return time_thief::XyzTargets(call).Matches(call.chkc);
    Group pool = Duel::GetMatchingGroup(materials(call).Except(call.Handler()));
    return Duel::IsExistingTarget(time_thief::XyzTargets(call)) &&
           aux::CanSelectGroup(pool, kTrio());
  }
  time_thief::TargetXyz(call);
  return true;
}

static void matop(const Call& call) {
  Card xyz = step::RelatedTarget(call);
  if (!xyz || xyz.IsImmuneToEffect(call.e)) return;
  Group pool = Duel::GetMatchingGroup(materials(call).Where(aux::NecroValleyFilter()));
  Group picked = aux::SelectUnselectGroup(call.tp, pool, kTrio());
  if (picked.size() == 3) Duel::Overlay(xyz, picked);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCountLimit(1, id)
      .Does(action::Summon(Yours(LOCATION_HAND, time_thief::Is)))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TIME_THIEF}};
}

}  // namespace c10877309
