// If a face-up Pendulum Monster is in your Extra Deck, you can Special Summon this card from your
// hand, once per turn this way. While the dreaming card is face-up in your Extra Deck, you can
// banish 1 face-down card from your Extra Deck face-down (quick effect): this card gains 500 ATK
// for each monster your opponent controls, until the end of this turn. You can use this effect of
// this card's name only once per turn.
#include "card_script.h"

namespace c17550376 {

constexpr Passcode id = 17550376;

static bool faceup_pendulum(Card c) { return c.IsFaceup() && c.IsType(TYPE_PENDULUM); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_EXTRA).Where(faceup_pendulum));
}

static bool atkcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
           return c.IsFaceup() && c.IsCode(CARD_DREAMING_NEMLERIA);
         })) &&
         aux::StatChangeDamageStepCondition();
}

static Query banishable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFacedown() && c.IsAbleToRemoveAsCost(POS_FACEDOWN);
  });
}

static bool atkcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banishable(call));
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banishable(call));
  if (card) Duel::Remove(card, POS_FACEDOWN, REASON_COST);
  return true;
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0;
  return true;
}

static void atkop(const Call& call) {
  Card self = step::FaceupSelf(call);
  if (!self) return;
  int count = Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE);
  if (count == 0) return;
  step::Give(self, self, EFFECT_UPDATE_ATTACK, 500 * count, RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  FreeProcedure(c, LOCATION_HAND, spcon).SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetCost(atkcost)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DREAMING_NEMLERIA}};
}

}  // namespace c17550376
