// You can shuffle 1 Spellbook Spell from your Graveyard into the Deck, then target 1 face-up
// Spellcaster monster of Level 1 or more on the field: it gains 500 ATK and 1 Level. You can use
// this effect only once per turn.
#include "families/spellbook.h"

namespace c13002461 {

constexpr Passcode id = 13002461;

static bool cost(const Call& call) {
  Query spells = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return spellbook::IsSpell(c) && c.IsAbleToDeckAsCost();
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(spells);
  Card spell = step::SelectOne(call.tp, HINTMSG_TODECK, spells);
  Duel::SendtoDeck(spell, SEQ_DECKSHUFFLE, REASON_COST);
  return true;
}

static bool spellcaster(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER) && c.IsLevelAbove(1);
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_ATKCHANGE, HINTMSG_FACEUP,
                                Both(LOCATION_MZONE).Where(spellcaster));
}

static void operation(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(c, tc, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPELLBOOK}};
}

}  // namespace c13002461
