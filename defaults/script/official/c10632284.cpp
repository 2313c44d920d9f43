// Special Summon this card as an Effect Monster (Beast, EARTH, Level 2, ATK 0, DEF 2000). It is
// also still a Trap. Once per turn, while this card is in the Monster Zone: declare a Type and an
// Attribute, then target 1 face-up monster; until the end of this turn, it becomes that Type and
// Attribute.
#include "families/trap_monsters.h"

namespace c10632284 {

// Activating the card checks and then Summons it from one shared description, kForm; once in the
// Monster Zone, a Quick Effect changes a monster's Type and Attribute. That effect's target step
// stores the declared pair in the effect's labels, Type at index 0 and Attribute at 1. Both the
// target re-check and the resolution read the pair back in that order.
constexpr Passcode id = 10632284;

constexpr trap_monsters::Form kForm = {.code = id,
                                       .tested = TYPE_MONSTER | TYPE_EFFECT,
                                       .given = TYPE_EFFECT | TYPE_TRAP,
                                       .attack = 0,
                                       .defense = 2000,
                                       .level = 2,
                                       .race = RACE_BEAST,
                                       .attribute = ATTRIBUTE_EARTH};

static bool target(const Call& call) {
  if (call.IsProbe() && !call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return false;
  return trap_monsters::Target(call, kForm);
}

static void activate(const Call& call) { trap_monsters::Summon(call, kForm); }

// One difference is enough: with Beast and FIRE declared, a face-up EARTH Beast still qualifies
// through its Attribute, while a FIRE Beast does not.
static bool differs(Card c, Race race, Attribute attribute) {
  return c.IsFaceup() && (c.IsRaceExcept(race) || c.IsAttributeExcept(attribute));
}

static bool chtg(const Call& call) {
  // Re-checking a proposed target relies on the labels, so it is meaningful only after a
  // declaration has been stored.
  if (call.chkc) {
    return call.chkc->IsLocation(LOCATION_MZONE) &&
           differs(call.chkc, call.e.GetLabel<Race>(0), call.e.GetLabel<Attribute>(1));
  }
  Effect e = call.e;
  Query monsters =
      Both(LOCATION_MZONE).Where([e](Card c) { return c.IsFaceup() && c.IsCanBeEffectTarget(e); });
  // Nothing has been declared at the probe, so a face-up monster that can be targeted is enough
  // here.
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Group candidates = Duel::GetMatchingGroup(monsters);
  Race race = Duel::AnnounceAnotherRace(candidates, call.tp);
  Attribute attribute = Duel::AnnounceAnotherAttribute(candidates, call.tp);
  // Targeting follows both declarations because its filter depends on them.
  step::Target(call.tp, HINTMSG_TARGET,
               monsters.Where([race, attribute](Card c) { return differs(c, race, attribute); }));
  call.e.SetLabel({race, attribute});
  return true;
}

static void chop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Race race = call.e.GetLabel<Race>(0);
  Attribute attribute = call.e.GetLabel<Attribute>(1);
  // Each half is tested again at resolution, since the monster may have changed since targeting; a
  // half that already matches gets no effect.
  if (tc.IsRaceExcept(race)) {
    step::Give(call.Handler(), tc, EFFECT_CHANGE_RACE, race, RESETS_STANDARD_PHASE_END);
  }
  if (tc.IsAttributeExcept(attribute)) {
    step::Give(call.Handler(), tc, EFFECT_CHANGE_ATTRIBUTE, attribute, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetTarget(chtg)
      .SetOperation(chop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10632284
