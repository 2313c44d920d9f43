// 2 EARTH Warriors, one of Level 5 or higher. In the Main Phase it is unaffected by the opponent's
// activated effects. Their monsters must attack your monster with the highest ATK, if able. Once
// per turn, when another of your EARTH Warriors destroys an opposing monster by battle: you can
// Special Summon an EARTH Warrior that is in your Graveyard or banished.
#include "card_script.h"

namespace c13023431 {

constexpr Passcode id = 13023431;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsAttribute(ATTRIBUTE_EARTH, as) && c.IsRace(RACE_WARRIOR, as);
}

static bool high_matfilter(Card c, const AsMaterial& as) {
  return c.IsLevelAbove(5) && matfilter(c, as);
}

static bool is_opposing_activation(Effect e, Effect applying) {
  return applying.IsActivated() && applying.GetOwnerPlayer() != e.GetHandlerPlayer();
}

static bool is_strongest(Effect e, Card c) {
  Query monsters = Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(&Card::IsFaceup);
  return Duel::GetMatchingGroup(monsters).GetMaxGroup(&Card::GetAttack).cards.IsContains(c);
}

static bool is_earth_warrior(Card c) {
  return c.IsAttribute(ATTRIBUTE_EARTH) && c.IsRace(RACE_WARRIOR);
}

static bool spcon(const Call& call) {
  return (call.eg - call.Handler()).IsExists([tp = call.tp](Card c) {
    Card beaten = c.GetBattleTarget();
    if (!beaten || !beaten.IsPreviousControler(tp.Opponent())) return false;
    if (c.IsRelateToBattle()) return is_earth_warrior(c) && c.IsControler(tp);
    return c.IsPreviousAttributeOnField(ATTRIBUTE_EARTH) && c.IsPreviousRaceOnField(RACE_WARRIOR) &&
           c.IsPreviousControler(tp);
  });
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
      .Where(aux::FaceupFilter(is_earth_warrior))
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && Duel::GetMZoneCount(call.tp) <= 0) return false;
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, revivable(call), PLAYER_0);
}

static void spop(const Call& call) {
  if (Duel::GetMZoneCount(call.tp) <= 0) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, revivable(call)));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {high_matfilter, matfilter});

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect) { return Duel::IsMainPhase(); })
      .SetValue(is_opposing_activation)
      .Register();

  Effect must_attack = FieldEffect(c, LOCATION_MZONE, EFFECT_MUST_ATTACK)
                           .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
                           .Register();
  must_attack.Clone().SetCode(EFFECT_MUST_ATTACK_MONSTER).SetValue(is_strongest).Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13023431
