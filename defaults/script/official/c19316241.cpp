// If a face-up Level 4 LIGHT monster is Special Summoned to your field: you can Special Summon this
// card from your hand or Graveyard, but banish it when it leaves the field. You can target 1 other
// face-up Level 4 LIGHT monster you control; it and this card become Level 8 until the end of this
// turn. You can use each effect of this card's name once per turn, and you cannot Special Summon
// monsters, except LIGHT monsters, the turn you use either of them.
#include "families/photon.h"

namespace c19316241 {

constexpr Passcode id = 19316241;

static bool level_four_light(Card c) { return c.IsFaceup() && c.IsLevel(4) && photon::IsLight(c); }

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [tp = call.tp](Card c) { return level_four_light(c) && c.IsControler(tp); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, call.tp);
}

static void spop(const Call& call) {
  if (step::SummonSelf(call)) step::BanishOnLeaving(call.Handler(), call.Handler());
}

static bool can_become_eight(Card c) { return c.HasLevel() && !c.IsLevel(8); }

static bool lvtg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !can_become_eight(call.Handler())) return false;
  return step::TargetAndDeclare(
      call, CATEGORY_NONE, HINTMSG_TARGET,
      Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where(level_four_light));
}

static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc || !can_become_eight(c) || !can_become_eight(tc)) return;
  Effect eight = step::Give(c, c, EFFECT_CHANGE_LEVEL, 8, RESETS_STANDARD_PHASE_END,
                            EFFECT_FLAG_CANNOT_DISABLE);
  eight.Clone().RegisterOn(tc);
}

static void initial_effect(Card c) {
  Callback light_only = Cost::SummonOnly(id, photon::IsLight, aux::Stringid(id, 2));
  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(light_only)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(light_only)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19316241
