// Target 1 FIRE monster in your Graveyard; Special Summon it. You can only use this effect of this
// card's name once per turn. (Quick Effect): you can banish this card from your Graveyard,
// then target 1 face-up Salamangreat monster you control and 1 monster in your Graveyard with the
// same name; shuffle the one in the Graveyard into the Deck, and if you do, the other gains ATK
// equal to its own original ATK until the end of this turn. You can only use this effect of this
// card's name once per turn.
#include "families/salamangreat.h"

namespace c19027895 {

constexpr Passcode id = 19027895;

static Query namesakes(const Call& call, Card field) {
  Passcode name = field.GetCode();
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e, name](Card c) {
    return c.IsMonster() && c.IsCode(name) && c.IsAbleToDeck() && c.IsCanBeEffectTarget(e);
  });
}

static Query boosted(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && salamangreat::IsMonster(c) &&
           Duel::IsExistingMatchingCard(namesakes(call, c));
  });
}

static bool atktg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(boosted(call));
  Card field = step::Target(call.tp, HINTMSG_ATKDEF, boosted(call)).GetFirst();
  Group grave = step::Target(call.tp, HINTMSG_TODECK, namesakes(call, field));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(grave, call.tp));
  return true;
}

static void atkop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty()) return;
  Card grave = targets.Filter([](Card c) { return c.IsLocation(LOCATION_GRAVE); }).GetFirst();
  Card field = targets.Filter([](Card c) { return c.IsLocation(LOCATION_MZONE); }).GetFirst();
  if (!grave || Duel::SendtoDeck(grave, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (field && field.IsFaceup() && field.IsControler(call.tp)) {
    field.UpdateAttack(field.GetBaseAttack(), RESETS_STANDARD_PHASE_END, call.Handler());
  }
}

static bool atkcon(const Call&) { return aux::StatChangeDamageStepCondition(); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(
          [](const Call& call) {
            return Own(call.tp, LOCATION_GRAVE).Where([](Card m) {
              return m.IsAttribute(ATTRIBUTE_FIRE);
            });
          },
          {}, action::Declared::kActivatingPlayer))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition(atkcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c19027895
