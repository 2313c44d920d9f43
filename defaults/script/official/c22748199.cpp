// If 2 or more WATER monsters are on the field: target a face-up monster the opponent controls; it
// has its effects negated and cannot attack. Once per turn by name, if a Level 5 or higher WATER
// monster is Normal or Special Summoned to your field while this card is in the Graveyard: you can
// Set this card, but banish it when it leaves the field.
#include "card_script.h"

namespace c22748199 {

constexpr Passcode id = 22748199;

constexpr StringId kCannotAttackText = aux::SystemString(3206);

static bool is_water(Card c) { return c.IsAttribute(ATTRIBUTE_WATER); }

static bool condition() {
  return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(aux::FaceupFilter(is_water)), 2);
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_FACEUP, monsters);
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::NegateWithLinks(call.Handler(), tc);
  SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetDescription(kCannotAttackText)
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static bool setcon(const Call& call) {
  return call.eg.IsExists(
      [&](Card c) { return c.IsLevelAbove(5) && is_water(c) && c.IsControler(call.tp); });
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsSSetable()) return;
  Duel::SSet(call.tp, c);
  step::BanishOnLeavingUnlessUnaffected(c, c);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .RegisterWithClones({EVENT_SUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22748199
