// Cannot be Special Summoned from the Graveyard. If this face-up card you control is destroyed and
// sent to the Graveyard while you have 3 or more Spellcaster monsters in your Graveyard: target 1
// Spell in your Graveyard; add it to your hand.
#include "card_script.h"

namespace c14462257 {

constexpr Passcode id = 14462257;

static bool is_spellcaster(Card c) { return c.IsMonster() && c.IsRace(RACE_SPELLCASTER); }

static bool enough_spellcasters(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_GRAVE).Where(is_spellcaster)) >= 3;
}

static bool thfilter(Card c) { return c.IsType(TYPE_SPELL) && c.IsAbleToHand(); }

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousControler(call.tp) &&
         enough_spellcasters(call.tp);
}

static void thop(const Call& call) {
  if (!enough_spellcasters(call.tp)) return;
  if (Card tc = step::RelatedTarget(call)) step::AddToHand(call.tp, Group::FromCards({tc}));
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .WhileIn(LOCATION_GRAVE)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14462257
