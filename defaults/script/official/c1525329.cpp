// If this card is Normal Summoned: declare 1 Type. This card gains 1000 ATK during damage
// calculation only while it battles a monster of the declared Type.
#include "card_script.h"

namespace c1525329 {

// On a Normal Summon, has the player declare a Type and then registers a second trigger on the
// same card that raises its ATK in matching battles. The declared Type travels in effect labels:
// target stores it, operation copies it to the new trigger, and atkcon reads it there.
constexpr Passcode id = 1525329;

static bool atkcon(const Call& call) {
  Card target = call.Handler().GetBattleTarget();
  // A direct attack has no battle target, so the null test must come before the Type test.
  return target && target.IsRace(call.e.GetLabel<Race>());
}

static void atkop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) {
    // The reset ends the gain with damage calculation, so 1000 is added afresh for each matching
    // battle and does not pile up.
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 1000, RESET_PHASE | PHASE_DAMAGE_CAL);
  }
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_RACE);
  call.e.SetLabel(Duel::AnnounceRace(call.tp, 1, RACE_ALL));
  return true;
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  // Without a face-up card here, no battle trigger is registered and the declaration has no
  // effect.
  if (!c) return;
  Race declared = call.e.GetLabel<Race>();
  c.SetHint(CHINT_RACE, declared);
  ForcedTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetLabel(declared)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1525329
