// When your opponent activates a Trap Card: negate the activation and Set that card again, then
// they can Set 1 Trap from their Deck. For the rest of this turn they cannot activate Trap Cards.
// You can activate this card from your hand by paying half your Life Points.
#include "card_script.h"

namespace c23002292 {

constexpr Passcode id = 23002292;

// The permission's label tells the cost that the card came from the hand.
static void note_use(Effect permission) { permission.SetLabel(1); }

static bool cost(const Call& call) {
  Effect permission = call.e.GetLabelObject<Effect>();
  bool from_hand = permission.GetLabel() > 0;
  permission.SetLabel(0);
  return !from_hand || Cost::PayHalfLP(call);
}

static void set_again(const Call& call, Card trap) {
  trap.CancelToGrave();
  Duel::ChangePosition(trap, POS_FACEDOWN);
  trap.SetStatus(STATUS_ACTIVATE_DISABLED | STATUS_SET_TURN, false);
  Duel::RaiseEvent({.code = EVENT_SSET,
                    .eg = trap,
                    .ep = call.tp,
                    .re = call.e,
                    .r = REASON_EFFECT,
                    .rp = call.tp});
}

static void offer_trap_from_deck(Player player) {
  Query traps = Own(player, LOCATION_DECK).Where([player](Card c) {
    return c.IsTrap() && c.IsSSetable(false, player);
  });
  if (Duel::IsExistingMatchingCard(traps) && Duel::GetLocationCount(player, LOCATION_SZONE) > 0 &&
      Duel::SelectYesNo(player, aux::Stringid(id, 2))) {
    Duel::SSet(player, step::Select(player, HINTMSG_SET, traps));
  }
}

static bool is_trap_card(Effect, Effect re) {
  return re.GetHandler().IsTrap() && re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void activate(const Call& call) {
  Card trap = Duel::NegateActivation(call.ev) ? step::AnsweredCard(call) : Card();
  if (trap && trap.IsSSetable(/*ignore_zone=*/true)) {
    set_again(call, trap);
    offer_trap_from_deck(call.Opponent());
  }
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetDescription(aux::Stringid(id, 3))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(is_trap_card)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Effect activation = Activation(c, EVENT_CHAINING)
                          .SetDescription(aux::Stringid(id, 0))
                          .SetCondition(aux::ByOpponent(aux::CanNegateTrapCard))
                          .SetCost(cost)
                          .Does(action::NegateActivation())
                          .AddCategory(CATEGORY_SET)
                          .SetOperation(activate)
                          .Register();

  Effect permission = SingleEffect(c, EFFECT_TRAP_ACT_IN_HAND)
                          .SetDescription(aux::Stringid(id, 1))
                          .SetValue(note_use)
                          .Register();
  activation.SetLabelObject(permission);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23002292
