// When your opponent would Summon a monster, while you control a face-up Normal Monster or Level 5
// or higher Primite monster that is not a Token: negate the Summon, and banish that monster. During
// your Standby Phase, while you control a face-up Primite monster: you can Set this card from your
// Graveyard; banish it when it leaves the field. You can use each effect of this card's name only
// once per turn.
#include "families/paleozoic.h"

namespace c27556460 {

constexpr Passcode id = 27556460;

static bool condition(const Call& call) {
  return Duel::GetCurrentChain() == 0 && call.eg.IsExists([opponent = call.Opponent()](Card c) {
    return c.IsSummonPlayer(opponent);
  }) && Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(paleozoic::Unlocks));
}

static bool target(const Call& call) {
  if (call.IsProbe()) return call.eg.IsExists(&Card::IsAbleToRemove);
  Duel::SetOperationInfo(CATEGORY_DISABLE_SUMMON, TheCards(call.eg));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(call.eg));
  return true;
}

static void activate(const Call& call) {
  Duel::NegateSummon(call.eg);
  Duel::Remove(call.eg, POS_FACEUP, REASON_EFFECT);
}

static bool setcon(const Call& call) {
  return Duel::IsPhase(PHASE_STANDBY) && Duel::IsTurnPlayer(call.tp) &&
         paleozoic::ControlsPrimite(call.tp);
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler(), call.tp));
  return true;
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsSSetable()) return;
  if (Duel::SSet(call.tp, c) > 0) step::BanishOnLeavingUnlessUnaffected(c, c);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_SUMMON)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE_SUMMON | CATEGORY_REMOVE)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .RegisterWithClones({EVENT_SPSUMMON});

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_SET)
      .SetHintTiming(TIMING_STANDBY_PHASE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PRIMITE}};
}

}  // namespace c27556460
