// Pendulum Effect: while you control a monster, you cannot Pendulum Summon. Once per turn, while
// you control a face-up CARD_ZARC: you can target 1 face-up monster your opponent controls; gain
// Life Points equal to its ATK.
// Monster Effect: once per turn: you can target 1 other face-up card you control; destroy it and
// this card, and if you do, Special Summon 1 Dragon Xyz or Pendulum monster from your Extra Deck
// with its effects negated, its ATK and DEF 0, and unable to be Synchro or Xyz material. If this
// card in the Monster Zone is destroyed: you can place it in your Pendulum Zone.
#include "families/supreme_king.h"

namespace c22211622 {

constexpr Passcode id = 22211622;

static bool controls_monster(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer(), LOCATION_MZONE) > 0;
}

static bool pendulum_summon(Effect, Card, Player, SummonType type) {
  return (type & SUMMON_TYPE_PENDULUM) == SUMMON_TYPE_PENDULUM;
}

static bool zarc_faceup(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_ZARC);
  }));
}

static bool rectg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.GetAttack() > 0;
  });
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_TARGET, monsters).GetFirst();
  Duel::SetOperationInfo(CATEGORY_RECOVER,
                         {.count = 0, .player = call.tp, .param = tc.GetAttack()});
  return true;
}

static void recop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::FaceupTarget(call)) Duel::Recover(call.tp, tc.GetAttack(), REASON_EFFECT);
}

static Query dragons(const Call& call, const Group& leaving) {
  return Own(call.tp, LOCATION_EXTRA)
      .Where([tp = call.tp, leaving, summonable = step::Summonable(call)](Card c) {
        return c.IsType(TYPE_XYZ | TYPE_PENDULUM) && c.IsRace(RACE_DRAGON) &&
               Duel::GetLocationCountFromEx(tp, leaving, c) > 0 && summonable(c);
      });
}

static bool sptg(const Call& call) {
  Query traded =
      Own(call.tp, LOCATION_ONFIELD)
          .Where([call](Card c) {
            return c.IsFaceup() && Duel::IsExistingMatchingCard(dragons(call, c + call.Handler()));
          })
          .Except(call.Handler());
  if (call.IsProbe()) return step::CanTarget(call, traded);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, traded).GetFirst();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc + call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void weaken(Card source, Card dragon) {
  constexpr ResetFlags kWhileItStays = RESET_EVENT | RESETS_STANDARD;
  dragon.RegisterEffect(SingleEffect(source, EFFECT_DISABLE).SetReset(kWhileItStays), true);
  dragon.RegisterEffect(SingleEffect(source, EFFECT_DISABLE_EFFECT).SetReset(kWhileItStays), true);
  dragon.RegisterEffect(
      SingleEffect(source, EFFECT_SET_ATTACK_FINAL).SetValue(0).SetReset(kWhileItStays), true);
  dragon.RegisterEffect(
      SingleEffect(source, EFFECT_SET_DEFENSE_FINAL).SetValue(0).SetReset(kWhileItStays), true);
  dragon.RegisterEffect(SingleEffect(source, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
                            .SetDescription(aux::SystemString(3310))
                            .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                            .SetValue(1)
                            .SetReset(kWhileItStays),
                        true);
  dragon.RegisterEffect(SingleEffect(source, EFFECT_CANNOT_BE_XYZ_MATERIAL)
                            .SetDescription(aux::SystemString(3311))
                            .SetProperty(EFFECT_FLAG_CLIENT_HINT)
                            .SetValue(1)
                            .SetReset(kWhileItStays),
                        true);
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::RelatedTarget(call);
  if (!c || !tc || Duel::Destroy(c + tc, REASON_EFFECT) != 2) return;
  Card dragon = step::SelectOne(call.tp, HINTMSG_SPSUMMON, dragons(call, {}));
  if (!dragon) return;
  if (Duel::SpecialSummonStep(dragon, call.tp)) weaken(c, dragon);
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CANNOT_NEGATE)
      .SetCondition(controls_monster)
      .SetTarget(pendulum_summon)
      .Register();

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RECOVER)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(zarc_faceup)
      .SetTarget(rectg)
      .SetOperation(recop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  supreme_king::AddReturnToPendulumZone(c, aux::Stringid(id, 2));
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ZARC}}; }

}  // namespace c22211622
