// When you Synchro Summon a Warrior, Synchron or Stardust Synchro monster: you can target 1 of its
// Synchro Materials in your Graveyard; Special Summon it in Defense Position. You can use this
// effect of this card's name only once per turn. Your opponent cannot activate cards or effects in
// response to the activation of the monster effects of your Warrior, Synchron and Stardust Synchro
// monsters.
#include "families/synchron.h"

namespace c23442438 {

constexpr Passcode id = 23442438;
constexpr SummonOptions kDefense = {.position = POS_FACEUP_DEFENSE};

static bool is_material_of(Card m, Card s, const Call& call) {
  return m.IsControler(call.tp) && m.IsLocation(LOCATION_GRAVE) && m.IsReason(REASON_SYNCHRO) &&
         m.IsReason(REASON_MATERIAL) && m.GetReasonCard() == s && m.IsCanBeEffectTarget(call.e) &&
         step::Summonable(call, kDefense)(m);
}

static bool qualifies(Card s, const Call& call) {
  return s.IsFaceup() && s.IsSynchroMonster() && s.IsSynchroSummoned() &&
         s.IsSetCard({SET_WARRIOR, SET_SYNCHRON, SET_STARDUST}) && s.IsControler(call.tp) &&
         s.GetMaterial().IsExists([&call, s](Card m) { return is_material_of(m, s, call); });
}

// The summoned monsters as the condition saw them at the summon: one that has left the field since,
// even to come back, is no longer the monster whose materials these were.
static Card first_qualifying(const Call& call) {
  for (Card s : step::KeptEventCards(call, call.eg)) {
    if (qualifies(s, call)) return s;
  }
  return {};
}

static bool spcon(const Call& call) {
  return step::KeepEventCards(call, [&call](Card s) { return qualifies(s, call); });
}

static bool sptg(const Call& call) {
  Card s = first_qualifying(call);
  if (call.chkc) {
    return s && s.GetMaterial().IsContains(call.chkc) && is_material_of(call.chkc, s, call);
  }
  // Materials that an earlier link's cost took from the Graveyard leave nothing to target.
  if (call.IsProbe()) return step::HasRoom(call.tp) && s;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  Group target = step::Found(s).GetMaterial().FilterSelect(
      call.tp, [&call, s](Card m) { return is_material_of(m, s, call); }, 1, 1);
  Duel::SetTargetCard(target);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static void spop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SpecialSummon(tc, call.tp, kDefense);
}

static void limitop(const Call& call) {
  Card rc = call.re.GetHandler();
  if (call.ep == call.tp && call.re.IsMonsterEffect() && rc.IsSynchroMonster() &&
      (rc.IsOriginalSetCard(SET_WARRIOR) || rc.IsOriginalSetCard(SET_SYNCHRON) ||
       rc.IsOriginalSetCard(SET_STARDUST))) {
    Duel::SetChainLimit([](Effect, Player rp, Player p) { return rp == p; });
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_CHAINING).SetOperation(limitop).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_WARRIOR, SET_SYNCHRON, SET_STARDUST}};
}

}  // namespace c23442438
