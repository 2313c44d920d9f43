// Send 1 Altergeist monster from your hand to the Graveyard. When the opponent activates a Trap
// card: you can send 1 Altergeist monster from your hand to the Graveyard; negate that effect, and
// if you do, destroy that card. Each once per turn. If an Altergeist card's effect Set this card,
// you can activate it that turn.
#include "families/altergeist.h"

namespace c2547033 {

constexpr Passcode id = 2547033;

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsTrapEffect() &&
         call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && Duel::IsChainNegatable(call.ev);
}

static bool set_by_family(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static void mark_set_cards(const Call& call) {
  if (!call.re || !altergeist::IsMember(call.re.GetHandler())) return;
  for (Card set : call.eg) set.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::SendToGrave(Yours(LOCATION_HAND, altergeist::IsMonster),
                                action::Chosen::kForNoPlayer))
      .Register();

  Quick(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, altergeist::IsMonster)))
      .Does(action::NegateEffectAndDestroy())
      .Register();

  SingleEffect(c, EFFECT_TRAP_ACT_IN_SET_TURN)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetCondition(set_by_family)
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_SZONE);

  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_SSET).SetOperation(mark_set_cards).RegisterFor(PLAYER_0); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ALTERGEIST}};
}

}  // namespace c2547033
