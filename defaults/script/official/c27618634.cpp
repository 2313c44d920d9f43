// Cannot be destroyed by battle while in face-up Attack Position. The opponent's monsters that
// battled it in that position cannot attack or change their battle position for as long as it stays
// so.
#include <algorithm>

#include "card_script.h"

namespace c27618634 {

constexpr Passcode id = 27618634;
constexpr Passcode kRemembering = id;  // a flag on this card
constexpr Passcode kBattled = id + 1;  // a flag on the monsters that it battled

static void remember(const Call& call) {
  Card c = call.Handler();
  Card monster = c.GetBattleTarget();
  if (!monster || !c.IsPosition(POS_FACEUP_ATTACK)) return;
  Group battled = call.e.GetLabelObject<Group>();
  if (!c.HasFlagEffect(kRemembering)) {
    c.RegisterFlagEffect(kRemembering, RESET_EVENT | RESETS_STANDARD);
    battled.Clear();
  }
  battled.AddCard(monster);
  monster.RegisterFlagEffect(kBattled, RESET_EVENT | RESETS_STANDARD,
                             {.label = c.GetRealFieldID()});
}

// The battled flag names the copy that the monster battled: one that left, came back and battled
// another copy bears that copy's flag, and this one does not hold it again.
static bool is_remembered(Effect e, Card monster) {
  std::vector<int> battled = monster.GetFlagEffectLabels(kBattled);
  return e.GetLabelObject<Group>().IsContains(monster) &&
         std::ranges::find(battled, e.GetHandler().GetRealFieldID()) != battled.end();
}

static void forget(const Call& call) { call.Handler().ResetFlagEffect(kRemembering); }

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetCondition([](Effect e) { return e.GetHandler().IsPosition(POS_FACEUP_ATTACK); })
      .SetValue(1)
      .Register();

  Group battled;
  Watcher(c, EVENT_BATTLED).SetLabelObject(battled).SetOperation(remember).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetLabelObject(battled)
      .SetCondition([](Effect e) { return e.GetHandler().HasFlagEffect(kRemembering); })
      .SetTarget(is_remembered)
      .RegisterWithClones({EFFECT_CANNOT_CHANGE_POSITION});

  Watcher(c, EVENT_CHANGE_POS).SetOperation(forget).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27618634
