// Cannot be Normal Summoned or Set. Must be Special Summoned from your hand or Graveyard by paying
// half your LP, while your opponent has a face-up monster that can activate its effect in response
// from the hand or Monster Zone, once per turn this way. Its Special Summon cannot be negated. It
// cannot be used as material for a Fusion, Synchro, Xyz or Link Summon. During your turn, it is
// unaffected by your opponent's activated monster effects from the Monster Zone.
#include "card_script.h"

namespace c24643913 {

constexpr Passcode id = 24643913;

static bool answers_chains(Effect effect) {
  return effect.IsHasType(EFFECT_TYPE_QUICK_O | EFFECT_TYPE_QUICK_F) &&
         effect.GetCode() == EVENT_CHAINING &&
         (effect.GetRange() & (LOCATION_HAND | LOCATION_MZONE)) != LOCATION_NONE;
}

static bool spconfilter(Card c) {
  if (!c.IsFaceup() || !c.IsMonsterCard()) return false;
  for (Effect effect : c.GetOwnEffects()) {
    if (answers_chains(effect)) return true;
  }
  return false;
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Opposing(call.e.GetHandlerPlayer(), LOCATION_ONFIELD | LOCATION_GRAVE).Where(spconfilter));
}

static void spop(const Call& call) { Duel::PayLPCost(call.tp, Duel::GetLP(call.tp) / 2); }

static bool immcon(Effect e) { return Duel::IsTurnPlayer(e.GetHandlerPlayer()); }

static bool immval(Effect e, Effect te) {
  if (!te.IsMonsterEffect() || !te.IsActivated()) return false;
  Player opponent = e.GetHandlerPlayer().Opponent();
  if (!Duel::IsChainSolving()) {
    Card source = te.GetHandler();
    return source.IsLocation(LOCATION_MZONE) && source.IsControler(opponent);
  }
  LinkInfo info = Duel::GetChainInfo();
  return info.triggering.location == LOCATION_MZONE && info.triggering.controler == opponent;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.AddMustBeSpecialSummoned();

  FreeProcedure(c, LOCATION_HAND | LOCATION_GRAVE, spcon)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_DISABLE_SPSUMMON).SetProperty(EFFECT_FLAG_UNCOPYABLE).Register();

  SingleEffect(c, EFFECT_CANNOT_BE_MATERIAL)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::cannotmatfilter(
          {SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ, SUMMON_TYPE_LINK}))
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(immcon)
      .SetValue(immval)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c24643913
