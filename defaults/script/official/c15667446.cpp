// If this card is discarded from your hand to the Graveyard by a card effect: Special Summon it.
// If your opponent's card effect discarded it, you can also target 1 face-up Fiend monster on the
// field; it gains 500 ATK.
#include "families/dark_world.h"

namespace c15667446 {

constexpr Passcode id = 15667446;

static Query fiends() {
  return Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsRace(RACE_FIEND); });
}

static bool condition(const Call& call) {
  call.e.SetLabel(call.Handler().GetPreviousControler());
  return dark_world::DiscardedByEffect(call);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return !call.chkc || fiends().Matches(call.chkc);
  bool by_opponent = call.rp != call.tp && call.tp == call.e.GetLabel<Player>();
  if (by_opponent) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_ATKCHANGE);
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    if (Duel::IsExistingTarget(fiends())) step::Target(call.tp, HINTMSG_FACEUP, fiends());
  } else {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    call.e.SetProperty(EFFECT_FLAG_NONE);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void operation(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card fiend = step::FaceupTarget(call);
  if (!fiend) return;
  Duel::BreakEffect();
  step::Give(call.Handler(), fiend, EFFECT_UPDATE_ATTACK, 500);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15667446
