// Once per turn by name, if this card is Special Summoned: you gain 500 LP for each different name
// among the other Fur Hire monsters you control. Once per turn, when your opponent activates a
// Spell or Trap card or effect: you can discard 1 Fur Hire card; negate the activation.
#include "card_script.h"

namespace c1527418 {

constexpr Passcode id = 1527418;

static Query partners(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard(SET_FUR_HIRE) && !c.IsCode(id);
  });
}

static int gain(Player tp) {
  return 500 * Duel::GetMatchingGroup(partners(tp)).GetClassCount(&Card::GetCode);
}

static bool rectg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(partners(call.tp));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, gain(call.tp)));
  return true;
}

static void recop(const Call& call) { Duel::Recover(call.tp, gain(call.tp), REASON_EFFECT); }

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         call.re.IsSpellTrapEffect() && Duel::IsChainNegatable(call.ev);
}

static bool fur_hire(Card c) { return c.IsSetCard(SET_FUR_HIRE); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();

  // Registered as a negation that banishes too, though it only negates.
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetCost(Cost::Replaceable(Cost::Discard(fur_hire)))
      .Does(action::NegateActivation())
      .Register();

  aux::DoubleSnareValidity(c, LOCATION_MZONE);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FUR_HIRE}};
}

}  // namespace c1527418
