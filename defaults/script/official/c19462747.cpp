// Once per turn by name, when Normal or Special Summoned: you can target 1 Blackwing monster you
// control; raise or lower its Level by 1. In the End Phase of the turn in which this card was sent
// to the Graveyard: take 1000 damage.
#include "families/blackwing.h"

namespace c19462747 {

constexpr Passcode id = 19462747;

static bool lvtg(const Call& call) {
  Query monsters = blackwing::Controlled(call.tp).Where(&Card::HasLevel);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_FACEUP, monsters).GetFirst();
  std::vector<StringId> options = {aux::Stringid(id, 1)};
  if (tc && !tc.IsLevel(1)) options.push_back(aux::Stringid(id, 2));
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_EFFECT);
  call.e.SetLabel(Duel::SelectOption(call.tp, options));
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, call.e.GetLabel() == 0 ? 1 : -1,
             RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
}

static void mark_arrival(const Call& call) {
  call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
}

static bool damcon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static bool damtg(const Call& call) {
  return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.tp, 1000);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(mark_arrival)
      .Register();

  ForcedTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(step::DamageTargetPlayer)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c19462747
