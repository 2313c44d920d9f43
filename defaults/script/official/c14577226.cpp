// 1 Tuner + 1+ non-Tuner WIND monsters. You can target 1 Windwitch monster in your Graveyard;
// inflict damage to your opponent equal to its Level x 200. You can only use this effect of this
// card's name once per turn. During the Battle Phase (Quick Effect): you can target 1 Windwitch
// monster you control; Special Summon 1 monster from your hand whose Level is less than or equal
// to that monster's, but it cannot attack this turn. You can only use this effect of this card's
// name once per turn.
#include "families/windwitch.h"

namespace c14577226 {

constexpr Passcode id = 14577226;

static Query burned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return windwitch::IsMonster(c) && c.IsLevelAbove(1);
  });
}

static bool damtg(const Call& call) {
  if (call.IsProbe()) return step::CanTarget(call, burned(call));
  Card target = step::Target(call.tp, HINTMSG_TARGET, burned(call)).GetFirst();
  Duel::SetTargetPlayer(call.Opponent());
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 200 * target.GetLevel()));
  return true;
}

static void damop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::Damage(Duel::GetChainInfo(0).target_player, 200 * tc.GetLevel(), REASON_EFFECT);
}

static Query summoned(const Call& call, int level) {
  return Own(call.tp, LOCATION_HAND)
      .Where([level](Card c) { return c.HasLevel() && c.IsLevelBelow(level); })
      .Where(step::Summonable(call));
}

static Query measures(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsFaceup() && windwitch::IsMonster(c) && c.HasLevel() &&
           Duel::IsExistingMatchingCard(summoned(call, c.GetLevel()));
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, measures(call));
  if (call.IsProbe()) return step::HasRoom(call.tp) && step::CanTarget(call, measures(call));
  step::Target(call.tp, HINTMSG_TARGET, measures(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 1});
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!step::HasRoom(call.tp) || !tc) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call, tc.GetLevel()));
  if (monster && Duel::SpecialSummonStep(monster, call.tp)) {
    monster.RegisterEffect(
        SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
            .SetDescription(aux::SystemString(3206))
            .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_OATH | EFFECT_FLAG_CLIENT_HINT)
            .SetReset(RESET_EVENT | (RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD)));
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner(material::OfAttribute(ATTRIBUTE_WIND))});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_BATTLE_START | TIMING_BATTLE_END)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call&) { return Duel::IsBattlePhase(); })
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WINDWITCH}};
}

}  // namespace c14577226
