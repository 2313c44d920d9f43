// 2+ Level 4 monsters. If Xyz Summoned, it gains 500 ATK for each Link Rating of the Link Monsters
// that point to it. Detach 2 materials, target a Link-4 Cyberse Link Monster in your Graveyard:
// Special Summon it to a zone where it is linked with this card. You cannot Special Summon for the
// rest of the turn, and your monsters cannot attack directly.
#include "card_script.h"

namespace c21065189 {

constexpr Passcode id = 21065189;

static int atkval(Effect, Card self) {
  Group links = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([self](Card m) {
    return m.IsFaceup() && m.IsLinkMonster() && m.GetLinkedGroup().IsContains(self);
  }));
  return 500 * links.GetSum(&Card::GetLink);
}

static Query linkable(const Call& call) {
  Card self = call.Handler();
  return Own(call.tp, LOCATION_GRAVE).Where([call, self](Card m) {
    Zones zones = self.GetToBeLinkedZone(m, call.tp);
    return zones != 0 && m.IsLinkMonster() && m.IsRace(RACE_CYBERSE) && m.IsLink(4) &&
           m.IsCanBeSpecialSummoned(call.e, call.tp,
                                    {.to = call.tp, .position = POS_FACEUP, .zones = zones});
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return linkable(call).Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingTarget(linkable(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, linkable(call));
}

static void spop(const Call& call) {
  Card c = call.Handler();
  Card target = Duel::GetFirstTarget();
  if (c.IsRelateToEffect(call.e) && target && target.IsRelateToEffect(call.e)) {
    Zones zones = c.GetToBeLinkedZone(target, call.tp);
    if (zones != 0) {
      Duel::SpecialSummon(target, call.tp, {.to = call.tp, .position = POS_FACEUP, .zones = zones});
    }
  }
  step::LockPlayer(call, EFFECT_CANNOT_SPECIAL_SUMMON, aux::Stringid(id, 1));
  FieldEffect(c, EFFECT_CANNOT_DIRECT_ATTACK)
      .SetProperty(EFFECT_FLAG_OATH | EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2, .max = Xyz::InfiniteMats});

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().IsXyzSummoned(); })
      .SetValue(atkval)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21065189
