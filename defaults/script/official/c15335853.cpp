// This card's Level rises by the Levels of the Mecha Phantom Beast Tokens you control. While you
// control a Token, this card cannot be destroyed by battle or card effects. Once per turn: you can
// Tribute 1 Token, then target 1 card in either Graveyard; banish it. This card cannot attack
// directly, and cannot attack while your Graveyard holds a monster that is not a Mecha Phantom
// Beast.
#include "families/mecha_phantom_beast.h"

namespace c15335853 {

constexpr Passcode id = 15335853;

static Query candidates(const Call& call) {
  return Places(call.tp, LOCATION_MZONE | LOCATION_GRAVE, LOCATION_MZONE | LOCATION_GRAVE)
      .Where([](Card c) { return c.IsAbleToRemove() && aux::SpElimFilter(c); });
}

static bool rmcost(const Call& call) {
  Group targets = Duel::GetMatchingGroup(
      candidates(call).Where([e = call.e](Card c) { return c.IsCanBeEffectTarget(e); }));
  return aux::PayWithTributes(
      call, {.filter = mecha_phantom_beast::IsToken, .check = aux::ReleaseCheckTarget(targets)});
}

static bool rmtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_REMOVE, HINTMSG_REMOVE, candidates(call));
}

static void initial_effect(Card c) {
  mecha_phantom_beast::AddTokenLevels(c);
  mecha_phantom_beast::AddTokenShield(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(rmcost)
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_DIRECT_ATTACK).Register();
  SingleEffect(c, EFFECT_CANNOT_ATTACK)
      .SetCondition([](Effect e) {
        return Duel::IsExistingMatchingCard(
            Own(e.GetHandlerPlayer(), LOCATION_GRAVE).Where([](Card m) {
              return m.IsMonster() && !mecha_phantom_beast::Is(m);
            }));
      })
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_MECHA_PHANTOM_BEAST},
          .listed_series = {SET_MECHA_PHANTOM_BEAST}};
}

}  // namespace c15335853
