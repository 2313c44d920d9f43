// Gemini. Once summoned a second time: you can Tribute this card, then target 1 Gemini monster of
// another name in your Graveyard; Special Summon it with its effects.
#include "card_script.h"

namespace c16984449 {

constexpr Passcode id = 16984449;
constexpr StringId kGeminiStatusText = aux::SystemString(64);

static bool filter(Card c) { return c.IsType(TYPE_GEMINI) && !c.IsCode(id); }

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc && Duel::GetMZoneCount(call.tp, call.Handler()) <= 0) {
    return false;
  }
  return step::TargetToSummon(call, Own(call.tp, LOCATION_GRAVE).Where(filter));
}

static void operation(const Call& call) {
  Card monster = step::RelatedTarget(call);
  if (monster && Duel::SpecialSummonStep(monster, call.tp)) {
    monster.EnableGeminiStatus();
    monster.RegisterFlagEffect(
        0, RESET_EVENT | RESETS_STANDARD,
        {.property = EFFECT_FLAG_CLIENT_HINT, .description = kGeminiStatusText});
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Gemini::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(Gemini::EffectStatusCondition)
      .SetCost(Cost::SelfTribute)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16984449
