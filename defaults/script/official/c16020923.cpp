// If this card is Normal or Special Summoned: you can add 1 AI Spell or Trap from your Deck to
// your hand. You can target 1 face-up Ignister monster you control whose Level is not 4; it
// becomes Level 4 until the end of this turn. You can use each effect of this card's name once per
// turn.
#include "families/ignister.h"

namespace c16020923 {

constexpr Passcode id = 16020923;

static bool searched(Card c) { return c.IsSetCard(SET_AI) && c.IsSpellTrap(); }

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return ignister::IsFaceupMonster(c) && !c.IsLevel(4) && c.IsLevelAbove(1);
  });
}

static bool lvtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, candidates(call));
}

static void lvop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::Give(call.Handler(), tc, EFFECT_CHANGE_LEVEL, 4, RESETS_STANDARD_PHASE_END,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  ignister::AddSummonSearch(c, id, searched);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AI, SET_IGNISTER}};
}

}  // namespace c16020923
