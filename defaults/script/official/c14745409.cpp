// Equip only to a Warrior monster. It gains 1000 ATK, and loses 200 of that gain during each of
// your Standby Phases. If this face-up card on the field is destroyed and sent to the Graveyard:
// you can target 1 Noble Knight Warrior monster you control; equip this card to it. You can use
// this effect of this card's name only once per turn. You can only control 1 card of this name.
#include "families/noble_knight.h"

namespace c14745409 {

constexpr Passcode id = 14745409;

static void renew(const Call& call) {
  if (call.eg.IsContains(call.Handler())) call.e.GetLabelObject<Effect>().SetValue(1000);
}

static void decay(const Call& call) {
  Effect gain = call.e.GetLabelObject<Effect>();
  gain.SetValue(gain.GetValue()(gain).Int() - 200);
}

static void initial_effect(Card c) {
  noble_knight::AddUniqueArms(c, id, 0);

  Effect gain = EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(1000).Register();

  Watcher(c, LOCATION_SZONE, EVENT_EQUIP)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(gain)
      .SetOperation(renew)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetLabelObject(gain)
      .SetCondition(
          [](const Call& call) { return Duel::IsTurnPlayer(call.Handler().GetControler()); })
      .SetOperation(decay)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOBLE_KNIGHT}};
}

}  // namespace c14745409
