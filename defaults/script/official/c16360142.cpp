// You can target 1 face-up monster on the field; Special Summon this card from your hand, and if
// you do, that monster loses 1000 ATK until the end of this turn, and this card cannot attack this
// turn. For the rest of this turn you cannot Special Summon from the Extra Deck, except Cyberse
// monsters. You can only use this effect of this card's name once per turn.
#include "families/mathmech.h"

namespace c16360142 {

constexpr Passcode id = 16360142;
constexpr StringId kNoAttackText = aux::SystemString(3206);

static bool sptg(const Call& call) {
  Query faceup = Both(LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe() && !call.chkc && !step::CanSummonSelf(call)) return false;
  if (call.IsProbe()) return step::CanTarget(call, faceup);
  step::Target(call.tp, HINTMSG_FACEUP, faceup);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  mathmech::LockToCyberse(call, aux::Stringid(id, 1));
  if (!step::SummonSelf(call)) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Duel::BreakEffect();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, -1000, RESETS_STANDARD_PHASE_END);
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetDescription(kNoAttackText)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(c);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16360142
