// 3 Xyz Monsters of the same Rank that are not Number monsters, or 1 monster that counts as
// 65305468. Cannot be destroyed by battle or card effects. Once per turn, when your opponent
// activates a monster effect (Quick Effect): you can detach 1 material from this card; negate the
// activation, then take control of that monster.
#include "card_script.h"

namespace c26973555 {

constexpr Passcode id = 26973555;
constexpr Passcode kBase = 65305468;

static bool matfilter(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_XYZ, as) && !c.IsSetCard(SET_NUMBER, as);
}

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsSummonCode(kBase, as);
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() && Duel::IsChainNegatable(call.ev);
}

static bool takeable(const Call& call) {
  Card rc = call.re.GetHandler();
  return rc.IsOnField() && rc.IsRelateToEffect(call.re) && rc.IsAbleToChangeControler();
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  if (takeable(call)) Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) {
  if (!Duel::NegateActivation(call.ev) || !takeable(call)) return;
  Duel::BreakEffect();
  Duel::GetControl(call.re.GetHandler(), call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c,
                    {.filter = matfilter,
                     .count = 3,
                     .check = [](const Group& g) { return g.GetClassCount(&Card::GetRank) == 1; },
                     .alternative = ovfilter,
                     .description = aux::Stringid(id, 0)});

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .WhileIn(LOCATION_MZONE)
      .SetValue(1)
      .RegisterWithClones({EFFECT_INDESTRUCTABLE_EFFECT});

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_NEGATE | CATEGORY_CONTROL)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kBase},
          .listed_series = {SET_NUMBER},
          .xyz_number = 0};
}

}  // namespace c26973555
