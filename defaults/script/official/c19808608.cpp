// Once per turn: target 1 other face-up DD monster you control and declare a Level from 1 to 8;
// it becomes that Level until the end of this turn. For the rest of this turn you cannot Special
// Summon, except DD monsters.
#include "families/dd.h"

namespace c19808608 {

constexpr Passcode id = 19808608;

static Query others(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return dd::IsFaceupDD(c) && !c.IsCode(id) && c.HasLevel();
  });
}

static bool lvtg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, others(call.tp));
  Card target = step::Target(call.tp, HINTMSG_FACEUP, others(call.tp)).GetFirst();
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_LVRANK);
  Duel::SetTargetParam(Duel::AnnounceLevel(call.tp, 1, 8, {target.GetLevel()}));
  return true;
}

static void lvop(const Call& call) {
  int level = Duel::GetChainInfo().target_param;
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_CHANGE_LEVEL, level, RESETS_STANDARD_PHASE_END);
  }
  step::LockSpecialSummons(
      call, [](Card c) { return !dd::IsDD(c); }, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_DD}};
}

}  // namespace c19808608
