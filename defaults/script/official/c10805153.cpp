// Target 1 Witchcrafter monster you control; this turn it can make a second attack during each
// Battle Phase, and your opponent cannot activate Spell or Trap Cards from when it declares an
// attack until the end of the Damage Step. During the End Phase of your turn, if you control a
// Witchcrafter monster: you can add this card from your Graveyard to your hand. You can only use 1
// effect of this card's name per turn, and only once that turn.
#include "families/witchcrafter.h"

namespace c10805153 {

constexpr Passcode id = 10805153;

static Query chosen(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsMonster() && witchcrafter::Is(c) && !c.HasFlagEffect(id);
  });
}

static bool can_still_battle() {
  return Duel::IsAbleToEnterBP() || (Duel::IsBattlePhase() && !Duel::IsPhase(PHASE_BATTLE));
}

static bool target(const Call& call) {
  if (call.chkc) return step::CanTarget(call, chosen(call));
  if (call.IsProbe()) return can_still_battle() && step::CanTarget(call, chosen(call));
  step::Target(call.tp, HINTMSG_FACEUP, chosen(call));
  return true;
}

static bool is_card_activation(Effect, Effect activated) {
  return activated.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void lock_on_attack(const Call& call) {
  PlayerEffect(call.e.GetOwner(), EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetValue(is_card_activation)
      .SetReset(RESET_PHASE | PHASE_DAMAGE)
      .RegisterFor(call.Handler().GetControler());
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  tc.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  tc.RegisterEffect(SingleEffect(c, EFFECT_EXTRA_ATTACK)
                        .SetDescription(aux::Stringid(id, 2))
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                        .SetValue(1)
                        .SetReset(RESETS_STANDARD_PHASE_END));
  tc.RegisterEffect(Watcher(c, EVENT_ATTACK_ANNOUNCE)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                        .SetOperation(lock_on_attack)
                        .SetReset(RESETS_STANDARD_PHASE_END));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::ReturnSelfToHand())
      .SetCategory(CATEGORY_TOHAND | CATEGORY_LEAVE_GRAVE)
      .SetCountLimit(1, id)
      .SetCondition(witchcrafter::InYourEndPhaseWithMonster)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WITCHCRAFTER}};
}

}  // namespace c10805153
