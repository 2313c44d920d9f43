// If this card is Normal or Special Summoned: you can send 1 Cubic card from your Deck to the
// Graveyard. Once per turn, if a monster was sent to your Graveyard this turn while this card was
// on the field (quick effect): it gains 200 ATK for each different monster name in your Graveyard
// until the end of this turn.
#include "families/cubic.h"

namespace c20137754 {

constexpr Passcode id = 20137754;

static bool atkcon(const Call& call) {
  return call.Handler().HasFlagEffect(id) && aux::StatChangeDamageStepCondition();
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(&Card::IsMonster));
  }
  return step::DeclareSelf(call, CATEGORY_ATKCHANGE, PLAYER_0);
}

static void atkop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where(&Card::IsMonster));
  int amount = monsters.GetClassCount(&Card::GetCode) * 200;
  Card c = step::FaceupSelf(call);
  if (c && amount > 0) c.UpdateAttack(amount, RESETS_STANDARD_DISABLE_PHASE_END);
}

static bool flagcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsMonster() && c.IsLocation(LOCATION_GRAVE) && c.IsControler(tp) &&
           !c.IsReason(REASON_RETURN);
  });
}

static void flagop(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Does(
          action::SendToGrave(Yours(LOCATION_DECK, cubic::IsMember), action::Chosen::kForNoPlayer))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP)
      .SetCountLimit(1)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(flagcon)
      .SetOperation(flagop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CUBIC}}; }

}  // namespace c20137754
