// 2 monsters with the same Type but different Attributes
// When this card declares an attack on a face-up monster with 2200 or more ATK: you can have this
// card gain 1000 ATK, then you can Special Summon 1 Level 4 or lower monster from your hand in
// Defense Position. In a turn in which a monster was destroyed by battle (Quick Effect): you can
// Fusion Summon 1 Fusion Monster from your Extra Deck, using monsters from your hand or field as
// material. You can use each effect of this card's name once per turn.
#include "families/hero.h"

namespace c13243124 {

constexpr Passcode id = 13243124;

// The two materials have a Type in common and no Attribute in common.
static bool ffilter(Card c, const AsMaterial& as, const Group& chosen) {
  Group others = chosen - c;
  if (others.empty()) return true;
  Race race = c.GetRace(as);
  Attribute attribute = c.GetAttribute(as);
  return others.IsExists([&](Card other) { return other.IsRace(race, as); }) &&
         !others.IsExists([&](Card other) { return other.IsAttribute(attribute, as); });
}

static bool atkcon(const Call& call) {
  Card opposing = Duel::GetBattleMonster(call.Opponent());
  return Duel::GetBattleMonster(call.tp) == call.Handler() && opposing && opposing.IsFaceup() &&
         opposing.IsAttackAbove(2200);
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         {.cards = call.Handler(), .count = 1, .player = call.tp, .param = 1000});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static Query summoned(const Call& call) {
  SummonOptions defense = {.position = POS_FACEUP_DEFENSE};
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call, defense)](Card c) {
    return c.IsLevelBelow(4) && summonable(c);
  });
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || c.UpdateAttack(1000) <= 0 || !step::HasRoom(call.tp)) return;
  if (!Duel::IsExistingMatchingCard(summoned(call))) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call));
  if (!monster) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(monster, call.tp, {.position = POS_FACEUP_DEFENSE});
}

static bool fuscon(const Call&) { return Duel::HasFlagEffect(PLAYER_0, id); }

static void record_battle(const Call&) {
  Duel::RegisterFlagEffect(PLAYER_0, id, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, ffilter, 2);

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 0})
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMING_BATTLE_END |
                                      TIMINGS_CHECK_MONSTER_E)
      .SetCondition(fuscon)
      .Does(Fusion::Summon())
      .Register();

  aux::GlobalCheck(id, [c] {
    DuelWatcher(c, EVENT_BATTLE_DESTROYED).SetOperation(record_battle).RegisterFor(PLAYER_0);
  });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ELEMENTAL_HERO}};
}

}  // namespace c13243124
