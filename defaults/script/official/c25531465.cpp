// If sent to the Graveyard for the Synchro Summon of a Spellcaster: you can target 1 Spell in your
// Graveyard; place it on top of the Deck.
#include "card_script.h"
#include "families/material_rules.h"

namespace c25531465 {

constexpr Passcode id = 25531465;

static bool condition(const Call& call) {
  return material_rules::SentToGraveFor(call, REASON_SYNCHRO) &&
         call.Handler().GetReasonCard().IsRace(RACE_SPELLCASTER);
}

static bool tdfilter(Card c) { return c.IsSpell() && c.IsAbleToDeck(); }

static bool target(const Call& call) {
  Query spells = Own(call.tp, LOCATION_GRAVE).Where(tdfilter);
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, spells);
}

static void operation(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoDeck(tc, SEQ_DECKTOP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25531465
