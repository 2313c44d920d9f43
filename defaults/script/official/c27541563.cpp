// When the opponent activates a monster effect: you can send 1 other face-up Altergeist card you
// control to the Graveyard; negate the activation, and if you do, destroy that card. You can use
// this effect only once per turn. While this card is face-up, the activations and effects of your
// Altergeist cards activated on the field cannot be negated.
#include "families/altergeist.h"

namespace c27541563 {

constexpr Passcode id = 27541563;

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev);
}

static Query sendable(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Except(call.Handler()).Where([](Card c) {
    return altergeist::IsFaceup(c) && !c.IsStatus(STATUS_BATTLE_DESTROYED);
  });
}

static bool negtg(const Call& call) { return step::DeclareNegateAndDestroy(call); }

static void negop(const Call& call) {
  if (step::RelatedSelf(call)) step::NegateAndDestroy(call);
}

static bool is_guarded(Effect e, int link) {
  LinkInfo info = Duel::GetChainInfo(link);
  return info.triggering_player == e.GetHandler().GetControler() &&
         altergeist::IsMember(info.triggering_effect.GetHandler()) &&
         (info.triggering.location & LOCATION_ONFIELD);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition([](Effect) { return aux::StatChangeDamageStepCondition(); })
      .Register();

  Effect negate = Activation(c, EVENT_CHAINING)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_NEGATE | CATEGORY_DESTROY)
                      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
                      .SetCountLimit(1, id)
                      .SetCondition(negcon)
                      .SetCost(Cost::ToGrave(sendable))
                      .SetTarget(negtg)
                      .SetOperation(negop)
                      .Register();
  negate.Clone().SetType(EFFECT_TYPE_QUICK_O).SetRange(LOCATION_SZONE).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_INACTIVATE)
      .SetValue(is_guarded)
      .RegisterWithClones({EFFECT_CANNOT_DISEFFECT});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c27541563
