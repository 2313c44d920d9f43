// During your opponent's Main Phase or Battle Phase (Quick Effect): you can target 1 non-Tuner
// monster in your Graveyard; Special Summon it with its effects negated, then immediately after
// this effect resolves, Synchro Summon 1 Machine Synchro Monster using only this card and that
// monster, and if you do, banish them when they leave the field. You can use this effect of this
// card's name only once per turn.
#include "families/crystron.h"

namespace c20050865 {

constexpr Passcode id = 20050865;

static bool condition(const Call& call) {
  return !call.Handler().IsStatus(STATUS_CHAINING) && Duel::IsTurnPlayer(call.Opponent()) &&
         (Duel::IsMainPhase() || Duel::IsBattlePhase());
}

static Query synchros(Player tp, const Group& materials) {
  return Own(tp, LOCATION_EXTRA).Where([materials](Card s) {
    return s.IsRace(RACE_MACHINE) && s.IsType(TYPE_SYNCHRO) &&
           s.IsSynchroSummonable({.pool = materials});
  });
}

static Query revived(const Call& call) {
  Card c = call.Handler();
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_GRAVE).Where([c, e, tp](Card m) {
    return m.IsMonster() && !m.IsType(TYPE_TUNER) && m.IsCanBeSpecialSummoned(e, tp) &&
           Duel::IsExistingMatchingCard(synchros(tp, Group::FromCards({c, m})));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe() && !call.chkc &&
      (!Duel::IsPlayerCanSpecialSummonCount(call.tp, 2) || !step::HasRoom(call.tp))) {
    return false;
  }
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void banish_on_leaving(Card source, Card card) {
  Effect redirect = SingleEffect(source, EFFECT_LEAVE_FIELD_REDIRECT)
                        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE)
                        .SetValue(LOCATION_REMOVED)
                        .SetReset(RESET_EVENT | RESETS_REDIRECT);
  card.RegisterEffect(redirect, true);
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc || !Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP})) return;
  step::NegateMonster(call.Handler(), tc);
  Duel::SpecialSummonComplete();
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Group materials = Group::FromCards({c, tc});
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call.tp, materials));
  if (!synchro) return;
  banish_on_leaving(c, c);
  banish_on_leaving(c, tc);
  Duel::SynchroSummon(call.tp, synchro, {.pool = materials});
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMING_BATTLE_START | TIMING_BATTLE_END)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20050865
