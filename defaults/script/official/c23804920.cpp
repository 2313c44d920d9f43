// 1 Serket monster + 1 monster with 2500 or less ATK. If this card is Special Summoned, or at the
// start of the Damage Step, if it battles an opponent's monster: you can target 1 face-up monster
// your opponent controls or in their Graveyard; banish it, and if you do, this card gains ATK equal
// to half that monster's original ATK. You can only use this effect of this card's name once per
// turn. While a Level 10 or higher monster is banished face-up, this card can make a second attack
// during each Battle Phase.
#include "card_script.h"

namespace c23804920 {

constexpr Passcode id = 23804920;

static bool rmfilter(Card c) { return c.IsFaceup() && c.IsMonster() && c.IsAbleToRemove(); }

static bool rmtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE,
                                Opposing(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(rmfilter));
}

static void rmop(const Call& call) {
  Card tc = Duel::GetFirstTarget();
  if (!tc) return;
  int gain = Half(tc.GetBaseAttack());
  if (!tc.IsRelateToEffect(call.e) || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Card c = step::FaceupSelf(call);
  if (c) c.UpdateAttack(gain);
}

static bool battlecon(const Call& call) {
  Card target = call.Handler().GetBattleTarget();
  return target && target.IsControler(call.Opponent());
}

static bool high_banished(Effect) {
  return Duel::IsExistingMatchingCard(Both(LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && c.IsMonster() && c.IsLevelAbove(10);
  }));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(
      c, {material::OfArchetype(SET_SERKET), [](Card m) { return m.IsAttackBelow(2500); }});

  Effect banish = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_REMOVE | CATEGORY_ATKCHANGE)
                      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
                      .SetCountLimit(1, id)
                      .SetTarget(rmtg)
                      .SetOperation(rmop)
                      .Register();
  banish.Clone().SetCode(EVENT_BATTLE_START).SetCondition(battlecon).Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetCondition(high_banished).SetValue(1).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SERKET}};
}

}  // namespace c23804920
