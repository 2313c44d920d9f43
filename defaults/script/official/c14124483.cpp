// You can discard this card, then target 1 face-up HERO monster on the field: it gains 2500 ATK
// until the end of this turn. You can send 1 HERO card from your hand to the Graveyard: this card
// gains ATK equal to that card's ATK until the end of this turn. Each effect can be used once per
// turn by name, in the Damage Step too, until damage is calculated.
#include "card_script.h"

namespace c14124483 {

constexpr Passcode id = 14124483;

static bool before_damage(const Call&) { return aux::StatChangeDamageStepCondition(); }

static bool faceup_hero(Card c) { return c.IsFaceup() && c.IsSetCard(SET_HERO) && c.IsMonster(); }

static bool atktg(const Call& call) {
  Query heroes = Both(LOCATION_MZONE).Where(faceup_hero);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_ATKDEF, heroes);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 2500, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static Query discards(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsSetCard(SET_HERO) && c.IsAttackAbove(1) && c.IsDiscardable();
  });
}

// The discard is made here, so that the card's ATK in the hand is known to the operation.
static bool selftg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(discards(call));
  Card discarded = step::SelectOne(call.tp, HINTMSG_DISCARD, discards(call));
  call.e.SetLabel(discarded.GetAttack());
  Duel::SendtoGrave(discarded, REASON_COST | REASON_DISCARD);
  return step::DeclareSelf(call, CATEGORY_ATKCHANGE, PLAYER_0);
}

static void selfop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(call.e.GetLabel())
      .SetReset(RESETS_STANDARD_DISABLE_PHASE_END)
      .Register();
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(before_damage)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(before_damage)
      .SetTarget(selftg)
      .SetOperation(selfop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HERO}}; }

}  // namespace c14124483
