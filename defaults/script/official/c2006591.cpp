// If you control a Level 5 or higher Illusion monster, and your opponent controls 3 or more
// monsters: target up to 3 cards your opponent controls; return them to the hand. While you control
// a Level 5 or higher Illusion monster (Quick Effect): you can Set this card from your Graveyard,
// but banish it when it leaves the field. You can only use 1 effect of this card's name per turn,
// and only once that turn.
#include "families/azamina.h"

namespace c2006591 {

constexpr Passcode id = 2006591;

static bool controls_anchor(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsLevelAbove(5) && c.IsRace(RACE_ILLUSION);
  }));
}

static bool condition(const Call& call) {
  return controls_anchor(call.tp) && Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) >= 3;
}

static bool target(const Call& call) {
  Query returned = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returned, 1, 3);
}

static bool setcon(const Call& call) { return controls_anchor(call.tp); }

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsSSetable() || Duel::SSet(call.tp, c) == 0) return;
  Effect banish = SingleEffect(c, EFFECT_LEAVE_FIELD_REDIRECT)
                      .SetDescription(aux::SystemString(3300))
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                      .SetValue(LOCATION_REMOVED)
                      .SetReset(RESET_EVENT | RESETS_REDIRECT);
  c.RegisterEffect(banish);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E |
                                      TIMING_BATTLE_PHASE)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_SET)
      .SetHintTiming(TIMING_END_PHASE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMING_BATTLE_END |
                                           TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2006591
