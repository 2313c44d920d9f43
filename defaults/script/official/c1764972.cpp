// Cannot be Special Summoned, except by an effect that ignores summoning conditions. When Special
// Summoned: target Zombie monsters in either Graveyard, up to the number of your free Main Monster
// Zones; Special Summon them with their effects negated, and destroy them during the End Phase. If
// this card on the field is destroyed: you can target 1 6021033 in your Graveyard; Special Summon
// it.
#include <algorithm>

#include "card_script.h"

namespace c1764972 {

constexpr Passcode id = 1764972;
constexpr Passcode kStandsFor = 6021033;

static Query zombies(const Call& call) {
  return Both(LOCATION_GRAVE).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsRace(RACE_ZOMBIE) && c.IsCanBeSpecialSummoned(e, tp);
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return zombies(call).Matches(call.chkc);
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return zones > 0 && Duel::IsExistingTarget(zombies(call));
  int most = step::IsOneAtATime(call.tp) ? 1 : zones;
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, zombies(call), 1, most);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

// Each use destroys only the monsters that it summoned, which bear its Field ID.
static Group marked(Effect e) {
  return e.GetLabelObject<Group>().Filter([fid = e.GetLabel()](Card c) {
    std::vector<int> labels = c.GetFlagEffectLabels(id);
    return std::find(labels.begin(), labels.end(), fid) != labels.end();
  });
}

static bool descon(const Call& call) {
  if (!marked(call.e).empty()) return true;
  call.e.Reset();
  return false;
}

static void desop(const Call& call) { Duel::Destroy(marked(call.e), REASON_EFFECT); }

static void spop(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (zones <= 0) return;
  Group targets = Duel::GetChainInfo(0).target_cards.Filter([e = call.e, tp = call.tp](Card c) {
    return c.IsRelateToEffect(e) && c.IsRace(RACE_ZOMBIE) && c.IsCanBeSpecialSummoned(e, tp);
  });
  if (targets.empty() || targets.size() > zones ||
      (targets.size() > 1 && step::IsOneAtATime(call.tp))) {
    return;
  }
  int fid = call.Handler().GetFieldID();
  for (Card monster : targets) {
    if (!Duel::SpecialSummonStep(monster, call.tp)) continue;
    for (EffectCode code : {EFFECT_DISABLE, EFFECT_DISABLE_EFFECT}) {
      monster.RegisterEffect(
          SingleEffect(call.Handler(), code).SetReset(RESET_EVENT | RESETS_STANDARD),
          /*forced=*/true);
    }
    monster.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = fid});
  }
  Duel::SpecialSummonComplete();
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetLabel(fid)
      .SetLabelObject(targets)
      .SetCondition(descon)
      .SetOperation(desop)
      .RegisterFor(call.tp);
}

static bool revcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(revcon)
      .Does(
          action::SummonTarget(Yours(LOCATION_GRAVE, [](Card m) { return m.IsCode(kStandsFor); })))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ASSAULT_MODE, kStandsFor},
          .assault_mode = kStandsFor};
}

}  // namespace c1764972
