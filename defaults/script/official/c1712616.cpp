// While you control a face-up Beetrooper monster, when your opponent activates a monster effect:
// negate the activation, and if you do, destroy that card. During the End Phase of your turn, while
// you control a face-up Insect monster with 3000 or more ATK: you can banish 1 Insect monster from
// your Graveyard; Set this card from your Graveyard. You can use only 1 effect of this card's name
// per turn, and only once that turn.
#include "families/beetrooper.h"

namespace c1712616 {

constexpr Passcode id = 1712616;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(beetrooper::IsMember))) &&
         Duel::IsChainNegatable(call.ev) && call.re.IsMonsterEffect() && call.ep == call.Opponent();
}

static bool strong_insect(Card c) {
  return c.IsFaceup() && beetrooper::IsInsect(c) && c.IsAttackAbove(3000);
}

static bool setcon(const Call& call) {
  return Duel::IsPhase(PHASE_END) && Duel::IsTurnPlayer(call.tp) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(strong_insect));
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.IsSSetable()) Duel::SSet(call.tp, c);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateAndDestroy())
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetHintTiming(TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetCost(beetrooper::BanishInsects(1, LOCATION_GRAVE))
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BEETROOPER}};
}

}  // namespace c1712616
