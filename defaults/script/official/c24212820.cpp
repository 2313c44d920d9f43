// Send 1 Phantom Knights Spell/Trap from your Deck to the Graveyard. When an opponent's monster
// declares a direct attack while you control no cards: you can Special Summon this card from your
// Graveyard as an Effect Monster (Warrior/DARK/Level 4/ATK 300/DEF 600), which gains 300 DEF for
// each Phantom Knights Spell/Trap in your Graveyard. If it is Special Summoned this way, banish it
// when it leaves the field.
#include "families/phantom_knights.h"

namespace c24212820 {

constexpr Passcode id = 24212820;
constexpr SummonType kOwnSummon = static_cast<SummonType>(SUMMON_TYPE_SPECIAL + 1);

static constexpr MonsterData kMonster = {.code = id,
                                         .setcode = SET_THE_PHANTOM_KNIGHTS,
                                         .type = TYPE_MONSTER | TYPE_EFFECT,
                                         .attack = 300,
                                         .defense = 600,
                                         .level = 4,
                                         .race = RACE_WARRIOR,
                                         .attribute = ATTRIBUTE_DARK};

static Query sent(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return phantom_knights::IsSpellTrap(c) && c.IsAbleToGrave();
  });
}

static bool spcon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD, LOCATION_NONE) == 0 &&
         attacker.IsControler(call.Opponent()) && !Duel::GetAttackTarget();
}

static bool can_summon(Player tp) {
  return Duel::GetLocationCount(tp, LOCATION_MZONE) > 0 &&
         Duel::IsPlayerCanSpecialSummonMonster(tp, kMonster);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return !call.Handler().IsStatus(STATUS_CHAINING) && can_summon(call.tp);
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Card c = step::RelatedSelf(call);
  if (!c || !Duel::IsPlayerCanSpecialSummonMonster(call.tp, kMonster)) return;
  c.AddMonsterAttribute(TYPE_EFFECT);
  c.AssumeProperty(ASSUME_RACE, RACE_WARRIOR);
  Duel::SpecialSummonStep(
      c, call.tp, {.type = kOwnSummon, .ignore_conditions = true, .position = POS_FACEUP_DEFENSE});
  c.AddMonsterAttributeComplete();
  step::BanishOnLeaving(c, c);
  Duel::SpecialSummonComplete();
}

static int defval(Effect, Card c) {
  Player p = c.GetControler();
  return 300 *
         Duel::GetMatchingGroupCount(Own(p, LOCATION_GRAVE).Where(phantom_knights::IsSpellTrap));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .Does(action::SendToGrave(sent))
      .Register();

  Quick(c, LOCATION_GRAVE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_DEFENSE)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().GetSummonType() == kOwnSummon; })
      .SetValue(defval)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PHANTOM_KNIGHTS}};
}

}  // namespace c24212820
