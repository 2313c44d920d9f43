// Once per turn by name, in either turn, if this card was Normal Summoned: target up to 3 Level 4
// or lower Insects in your Graveyard: this card's ATK becomes 0, and if it does, Special Summon
// them with their effects negated.
#include "card_script.h"

namespace c13302026 {

constexpr Passcode id = 13302026;

static bool condition(const Call& call) {
  Card c = call.Handler();
  return c.IsNormalSummoned() && !c.IsAttack(0) && aux::StatChangeDamageStepCondition();
}

static bool spfilter(Card c) { return c.IsRace(RACE_INSECT) && c.IsLevelBelow(4); }

static bool target(const Call& call) {
  Query insects = Own(call.tp, LOCATION_GRAVE).Where(spfilter).Where(step::Summonable(call));
  if (call.IsProbe())
    return (call.chkc || step::HasRoom(call.tp)) && step::CanTarget(call, insects);
  Group chosen = step::Target(call.tp, HINTMSG_SPSUMMON, insects, 1, step::MostAtOnce(call.tp, 3));
  Duel::SetOperationInfo(
      CATEGORY_SPECIAL_SUMMON,
      {.cards = chosen, .count = chosen.size(), .player = call.tp, .param = LOCATION_GRAVE});
  return true;
}

// Forced, so that it holds even on a monster that is unaffected by effects.
static void negate(Card source, Card monster) {
  Effect disable = SingleEffect(source, EFFECT_DISABLE).SetReset(RESET_EVENT | RESETS_STANDARD);
  Effect disable_links = disable.Clone().SetCode(EFFECT_DISABLE_EFFECT).SetValue(RESET_TURN_SET);
  monster.RegisterEffect(disable, /*forced=*/true);
  monster.RegisterEffect(disable_links, /*forced=*/true);
}

static void operation(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || c.IsAttack(0)) return;
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, 0);
  if (!c.IsAttack(0) || !step::HasRoom(call.tp)) return;
  Group insects = Duel::GetTargetCards(call.e);
  if (insects.empty()) return;
  // Either all of them come or just one, however many zones are left.
  if (!step::CanSummonAtOnce(call.tp, insects.size())) {
    insects = step::Select(call.tp, HINTMSG_SPSUMMON, insects);
  }
  for (Card insect : insects) {
    if (Duel::SpecialSummonStep(insect, call.tp)) negate(c, insect);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13302026
