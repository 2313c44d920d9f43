// 2 LIGHT and/or DARK monsters. Cannot be used as Link Material. You can Special Summon only 1 card
// of this name per turn. If this card is Special Summoned: you can target 1 monster on the field
// with 2500 or more ATK; negate its effects until the end of this turn. At the start of the Damage
// Step, if this card attacks while the two listed monsters are in your Graveyard: you can destroy
// all monsters your opponent controls.
#include "families/sky_striker.h"

namespace c17217034 {

constexpr Passcode id = 17217034;
constexpr Passcode kAce = 26077387, kListed = 37351133;

static bool material(Card m, const AsMaterial& as) {
  return material::OfAttribute(ATTRIBUTE_LIGHT)(m, as) ||
         material::OfAttribute(ATTRIBUTE_DARK)(m, as);
}

static bool negtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE,
                                Both(LOCATION_MZONE).Where([](Card m) {
                                  return m.IsNegatableMonster() && m.IsAttackAbove(2500);
                                }));
}

static void negop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END);
}

static bool descon(const Call& call) {
  Player tp = call.tp;
  return Duel::GetAttacker() == call.Handler() &&
         Duel::IsExistingMatchingCard(
             Own(tp, LOCATION_GRAVE).Where([](Card m) { return m.IsCode(kAce); })) &&
         Duel::IsExistingMatchingCard(
             Own(tp, LOCATION_GRAVE).Where([](Card m) { return m.IsCode(kListed); }));
}

static bool destg(const Call& call) {
  Query theirs = Opposing(call.tp, LOCATION_MZONE);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(theirs);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(theirs)));
  return true;
}

static void desop(const Call& call) {
  Group theirs = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE));
  if (!theirs.empty()) Duel::Destroy(theirs, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.SetSPSummonOnce(id);
  Link::AddProcedure(c, {.filter = material, .min = 2, .max = 2});

  SingleEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(1)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kAce, kListed, id},
          .listed_series = {SET_SKY_STRIKER_ACE}};
}

}  // namespace c17217034
