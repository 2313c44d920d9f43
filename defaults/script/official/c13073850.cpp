// Pendulum Effect: you cannot Special Summon monsters, except Qli monsters. Qli monsters you
// control gain 300 ATK. Monster Effect: you can Normal Summon this card without Tributing. If it is
// Normal Summoned without Tributing, or Special Summoned, its original Level becomes 4 and its
// original ATK becomes 1800. If this card is Normal Summoned, it is unaffected by activated monster
// effects whose original Level or Rank is lower than this card's current Level. If it is Tribute
// Summoned by Tributing a Qli monster: you can target 1 card on the field; return it to the hand.
#include "families/qli.h"

namespace c13073850 {

constexpr Passcode id = 13073850;

static void add_weakening(const Call& call, ResetFlags reset, bool only_without_material) {
  Card c = call.Handler();
  Effect level = SingleEffect(c, EFFECT_CHANGE_LEVEL)
                     .WhileIn(LOCATION_MZONE)
                     .SetValue(4)
                     .SetReset(RESET_EVENT | reset);
  if (only_without_material) {
    level.SetCondition([](Effect e) { return e.GetHandler().GetMaterialCount() == 0; });
  }
  level.Register();
  level.Clone().SetCode(EFFECT_SET_BASE_ATTACK).SetValue(1800).Register();
}

static void sumcop(const Call& call) {
  add_weakening(call, RESETS_STANDARD_DISABLE & ~RESET_TOFIELD, true);
}

static void spsumcop(const Call& call) {
  add_weakening(call, RESETS_STANDARD_DISABLE & ~(RESET_TOFIELD | RESET_LEAVE), false);
}

// A summon that Tributed nothing runs no material check and leaves an earlier life's label.
static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() == 1;
}

static bool only_its_player(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

static bool thtg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsAbleToHand);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group target = step::Target(call.tp, HINTMSG_RTOHAND, cards);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  Duel::SetChainLimit(only_its_player);
  return true;
}

static void matcheck(Effect e, Card c) {
  e.GetLabelObject<Effect>().SetLabel(c.GetMaterial().IsExists(qli::Is) ? 1 : 0);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  PlayerEffect(c, LOCATION_PZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition([](Effect e) { return !e.GetHandler().IsForbidden(); })
      .SetTarget([](Effect, Card monster) { return !qli::Is(monster); })
      .Register();

  MonstersEffect(c, LOCATION_PZONE, EFFECT_UPDATE_ATTACK, Side::You, qli::Is)
      .SetValue(300)
      .Register();

  NoTributeProcedure(c)
      .RemoveProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  SingleEffect(c, EFFECT_SUMMON_COST).SetOperation(sumcop).Register();
  SingleEffect(c, EFFECT_SPSUMMON_COST).SetOperation(spsumcop).Register();

  qli::AddImmunity(c, qli::WhileNormalSummoned, aux::qlifilter);

  Effect bounce = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_TOHAND)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCondition(thcon)
                      .SetTarget(thtg)
                      .SetOperation(step::SendTargetsToHand)
                      .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetLabelObject(bounce).SetValue(matcheck).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_QLI}}; }

}  // namespace c13073850
