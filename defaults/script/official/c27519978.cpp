// 2+ monsters. Gains 300 ATK for each different Attribute among the face-up monsters on the field.
// Once while face-up on the field, during the Main Phase (quick effect): target 2 monsters in your
// Graveyard that share a Type but not an Attribute, or share an Attribute but not a Type; Special
// Summon them, and until the end of the next turn neither they nor this card can be used as
// material for a Fusion, Synchro, Xyz or Link Summon.
#include "families/charmer.h"

namespace c27519978 {

constexpr Passcode id = 27519978;

static int atkval(Effect, Card) {
  Group shown = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsFaceup));
  return shown.GetBinClassCount(&Card::GetAttribute) * 300;
}

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static Verdict pair_check(const Group& pair) {
  int races = pair.GetClassCount(&Card::GetRace);
  int attributes = pair.GetClassCount(&Card::GetAttribute);
  return (races == 1 && attributes == 2) || (attributes == 1 && races == 2);
}

static Group candidates(const Call& call) {
  Effect e = call.e;
  Player tp = call.tp;
  return Duel::GetMatchingGroup(Own(tp, LOCATION_GRAVE).Where([e, tp](Card c) {
    return c.IsCanBeEffectTarget(e) && c.IsCanBeSpecialSummoned(e, tp);
  }));
}

static bool sptg(const Call& call) {
  if (call.chkc) return false;
  Pick pick = {.min = 2, .check = pair_check, .hint = HINTMSG_SPSUMMON};
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 2 && !step::IsOneAtATime(call.tp) &&
           aux::CanSelectGroup(candidates(call), pick);
  }
  Group pair = aux::SelectUnselectGroup(call.tp, candidates(call), pick);
  Duel::SetTargetCard(pair);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(pair));
  return true;
}

static void forbid_material(Card source, Card monster) {
  Effect::CreateEffect(source)
      .SetType(EFFECT_TYPE_SINGLE)
      .SetCode(EFFECT_CANNOT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetDescription(aux::Stringid(id, 1))
      .SetValue(aux::cannotmatfilter(
          {SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ, SUMMON_TYPE_LINK}))
      .SetReset(RESETS_STANDARD_PHASE_END, 2)
      .RegisterOn(monster);
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp) || Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2) return;
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.size() != 2) return;
  if (Duel::SpecialSummon(targets, call.tp) == 0) return;
  Card c = call.Handler();
  for (Card monster : Duel::GetOperatedGroup()) forbid_material(c, monster);
  if (c.IsRelateToEffect(call.e)) forbid_material(c, c);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.min = 2});

  SingleEffect(c, EFFECT_UPDATE_ATTACK).WhileIn(LOCATION_MZONE).SetValue(atkval).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_NO_TURN_RESET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27519978
