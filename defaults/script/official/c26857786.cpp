// If this card is destroyed by battle or card effect and sent to the Graveyard: you can target 1
// face-up monster your opponent controls; it loses 400 ATK until the end of this turn. If you
// control a face-up Fiend Tuner: you can Special Summon this card from your hand (once per turn by
// name). If this card is Special Summoned: you can target 1 face-up monster your opponent controls;
// it loses 600 ATK until the end of this turn (once per turn by name).
#include "families/fire_king.h"

namespace c26857786 {

constexpr Passcode id = 26857786;

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE | REASON_EFFECT);
}

static bool atktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_ATKDEF,
                                Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

// The loss is the effect's label: 400 when destroyed, 600 when Special Summoned.
static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, -call.e.GetLabel(),
             RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_FIEND) && c.IsType(TYPE_TUNER);
  }));
}

static void initial_effect(Card c) {
  Effect destroyed = OptionalTrigger(c, EVENT_DESTROYED)
                         .SetDescription(aux::Stringid(id, 0))
                         .SetCategory(CATEGORY_ATKCHANGE)
                         .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                         .SetLabel(400)
                         .SetCondition(atkcon)
                         .SetTarget(atktg)
                         .SetOperation(atkop)
                         .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf({}, action::Declared::kActivatingPlayer))
      .Register();

  destroyed.Clone()
      .SetCode(EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, {id, 1})
      .SetLabel(600)
      .SetCondition([](const Call&) { return true; })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26857786
