// You can target 1 Springans Xyz monster you control; attach this card from your hand, field or
// Graveyard to it as material. During your opponent's turn (Quick Effect): you can detach 1
// material from a monster you control, then target 1 face-up card on the field; destroy it. You can
// use each of these effects of this card's name once per turn. A Springans Xyz monster with this
// card as material gains 500 ATK.
#include "families/springans.h"

namespace c29601381 {

constexpr Passcode id = 29601381;

static bool descon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool descost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckRemoveOverlayCard(call.tp, Side::You, 1, REASON_COST);
  Duel::RemoveOverlayCard(call.tp, Side::You, 1, 1, REASON_COST);
  return true;
}

static Query faceup(const Call&) { return Both(LOCATION_ONFIELD).Where(&Card::IsFaceup); }

static bool springans_xyz(Effect e) { return springans::Is(e.GetHandler()); }

static void initial_effect(Card c) {
  springans::AddAttachSelf(c, id);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DestroyTarget(faceup))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetCost(descost)
      .Register();

  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_XMATERIAL)
      .SetCode(EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_SINGLE_RANGE)
      .SetRange(LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(springans_xyz)
      .SetValue(500)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPRINGANS}};
}

}  // namespace c29601381
