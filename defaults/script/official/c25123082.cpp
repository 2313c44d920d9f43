// Target 1 face-up Spellcaster monster you control: it gains 1000 ATK until the end of this turn,
// and each time it destroys a monster by battle this turn, you can add 1 Spellbook Spell from your
// Deck to your hand. You can activate only 1 card of this name per turn.
#include <algorithm>

#include "families/spellbook.h"

namespace c25123082 {

constexpr Passcode id = 25123082;
// The flag lasts the turn, and through the monster's move to the Graveyard, Deck or banishment.
constexpr ResetFlags kFlagReset =
    RESET_EVENT |
    (RESETS_STANDARD &
     ~(RESET_LEAVE | RESET_TODECK | RESET_TEMP_REMOVE | RESET_REMOVE | RESET_TOGRAVE)) |
    RESET_PHASE | PHASE_END;

static bool spellcaster(Card c) { return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER); }

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_ATKCHANGE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(spellcaster));
}

// The trigger's label and its flag's are the field id that the monster had when it was powered up:
// one that left and was summoned again, and powered up again by another copy, bears the same flag
// but not this one's.
static bool thcon(const Call& call) {
  Card monster = call.e.GetLabelObject<Card>();
  if (!monster || !call.eg.IsContains(monster)) return false;
  std::vector<int> marks = monster.GetFlagEffectLabels(id);
  return std::ranges::find(marks, call.e.GetLabel()) != marks.end();
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Card c = call.Handler();
  const int mark = tc.GetRealFieldID();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END);
  tc.RegisterFlagEffect(id, kFlagReset, {.label = mark});
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(spellbook::Search(action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetLabel(mark)
      .SetLabelObject(tc)
      .SetCondition(thcon)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPELLBOOK}};
}

}  // namespace c25123082
