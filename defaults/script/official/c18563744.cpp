// Target 1 face-up Silent Swordsman monster you control: it gains 1500 ATK and DEF, and it is
// unaffected by your opponent's card effects until the end of this turn. This card's activation
// and effect cannot be negated. You can banish this card from your Graveyard; add 1 Silent
// Swordsman monster from your Deck to your hand.
#include "card_script.h"

namespace c18563744 {

constexpr Passcode id = 18563744;

static bool swordsman(Card c) { return c.IsSetCard(SET_SILENT_SWORDSMAN) && c.IsMonster(); }

static Query boosted(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(swordsman));
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, boosted(call));
}

static bool immval(Effect e, Effect other) { return other.GetOwnerPlayer() != e.GetOwnerPlayer(); }

static void activate(const Call& call) {
  Card c = call.Handler();
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsControler(call.tp)) return;
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, 1500, RESET_EVENT | RESETS_STANDARD);
  step::Give(c, tc, EFFECT_UPDATE_DEFENSE, 1500, RESET_EVENT | RESETS_STANDARD);
  Effect immune = SingleEffect(c, EFFECT_IMMUNE_EFFECT)
                      .SetDescription(aux::SystemString(3110))
                      .SetProperty(EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_CLIENT_HINT)
                      .SetRange(LOCATION_MZONE)
                      .SetOwnerPlayer(call.tp)
                      .SetValue(immval)
                      .SetReset(RESETS_STANDARD_PHASE_END);
  tc.RegisterEffect(immune);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_CANNOT_DISABLE |
                   EFFECT_FLAG_CANNOT_INACTIVATE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCondition([](const Call&) { return aux::StatChangeDamageStepCondition(); })
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(
          Yours(LOCATION_DECK,
                [](Card t) { return t.IsSetCard(SET_SILENT_SWORDSMAN) && t.IsMonsterCard(); })))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SILENT_SWORDSMAN}};
}

}  // namespace c18563744
