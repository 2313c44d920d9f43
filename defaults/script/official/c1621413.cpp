// 3 Level 5 monsters. While this card has a card with the passcode 16195942 as material: once per
// turn, you can detach 1 material and target 1 monster your opponent controls; its ATK becomes 0,
// and this card gains ATK equal to that monster's original ATK. When your opponent activates a
// monster effect, you can detach 1 material; negate the activation, and if you destroy that card,
// you can Special Summon 1 Xyz monster from your Graveyard.
#include "card_script.h"

namespace c1621413 {

constexpr Passcode id = 1621413;
constexpr Passcode kPartner = 16195942;

static bool has_partner(const Call& call) {
  return call.Handler().GetOverlayGroup().IsExists([](Card m) { return m.IsCode(kPartner); });
}

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::HasNonZeroAttack);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || tc.IsImmuneToEffect(call.e)) return;
  Card c = call.Handler();
  int base = tc.GetBaseAttack();
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0);
  if (Card self = step::FaceupSelf(call)) {
    step::Give(c, self, EFFECT_UPDATE_ATTACK, base, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool negcon(const Call& call) {
  return !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) && call.rp == call.Opponent() &&
         call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev) && has_partner(call);
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where(aux::NecroValleyFilter([summonable = step::Summonable(call)](Card m) {
        return m.IsType(TYPE_XYZ) && summonable(m);
      }));
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  step::DeclareNegateAndDestroy(call);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void negop(const Call& call) {
  if (!step::NegateAndDestroy(call) || !step::HasRoom(call.tp)) return;
  Query monsters = revivable(call);
  if (!Duel::IsExistingMatchingCard(monsters) || !step::AskFollowUp(call.tp, aux::Stringid(id, 2)))
    return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.level = 5, .count = 3});
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(has_partner)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_NEGATE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kPartner}}; }

}  // namespace c1621413
