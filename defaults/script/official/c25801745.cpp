// This card can be the entire Tribute for the Ritual Summon of a LIGHT Warrior or Dragon Ritual
// Monster. If this card is Normal or Special Summoned: you can place 1 Voiceless Voice Continuous
// Spell or Trap from your Deck face-up in your Spell & Trap Zone. If a LIGHT Warrior or Dragon
// Ritual Monster is Special Summoned to your field while this card is in your Graveyard: you can
// Special Summon this card. You can only use each effect of this card's name once per turn.
#include "families/voiceless_voice.h"

namespace c25801745 {

constexpr Passcode id = voiceless_voice::kHub;

static Query placeable(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([tp = call.tp](Card c) {
    return voiceless_voice::Is(c) && c.IsContinuousSpellTrap() && !c.IsForbidden() &&
           c.CheckUniqueOnField(tp);
  });
}

static bool pltg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(placeable(call));
  }
  return true;
}

static void plop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call));
  if (tc) Duel::MoveToField(tc, call.tp, {.to = call.tp, .location = LOCATION_SZONE});
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsFaceup() && c.IsControler(tp) && voiceless_voice::IsServedRitual(c);
  });
}

static void initial_effect(Card c) {
  Ritual::AddWholeLevelTribute(c, voiceless_voice::IsLightWarriorOrDragon);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(pltg)
      .SetOperation(plop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf())
      .AddProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VOICELESS_VOICE}};
}

}  // namespace c25801745
