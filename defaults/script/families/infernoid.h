// What the Infernoid monsters share: the negation paid for with a Tribute, and the banishment of a
// card from the opponent's Graveyard, also paid for with a Tribute.
#pragma once

#include "card_script.h"

namespace infernoid {

inline bool NotBattleDestroyed(Card c) { return !c.IsStatus(STATUS_BATTLE_DESTROYED); }

// "Tribute 1 monster", this card included, but not one that has been destroyed by battle.
inline bool TributeOneCost(const Call& call) {
  return aux::PayWithTributes(call, {.filter = NotBattleDestroyed});
}

// Once per turn, when a card or effect that `answers` accepts is activated, while this card has
// not been destroyed by battle (Quick Effect): you can Tribute 1 monster; negate the activation,
// and if you do, banish that card.
inline Effect AddNegation(Card c, Passcode id, bool (*answers)(const Call&)) {
  return Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::NegateAndBanish())
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1)
      .SetCondition([answers](const Call& call) {
        return NotBattleDestroyed(call.Handler()) && answers(call) &&
               Duel::IsChainNegatable(call.ev);
      })
      .SetCost(TributeOneCost)
      .Register();
}

// A card of the opponent's Graveyard, or a monster of their Monster Zone where their monsters are
// banished from there in its place.
inline Query BanishedFromGraveyard(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return aux::SpElimFilter(c);
  });
}

// Once per turn (Quick Effect): you can Tribute 1 monster, then target 1 card in your opponent's
// Graveyard; banish it. The Tribute must leave a target. A condition narrows when it is offered.
inline Effect AddBanishFromGraveyard(Card c, Passcode id, Callback condition = {}) {
  auto cost = [](const Call& call) {
    Group targets = Duel::GetMatchingGroup(BanishedFromGraveyard(call).Where(
        [e = call.e](Card t) { return t.IsAbleToRemove() && t.IsCanBeEffectTarget(e); }));
    return aux::PayWithTributes(call, {.check = aux::ReleaseCheckTarget(targets)});
  };
  return Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::BanishTarget(BanishedFromGraveyard))
      .SetCountLimit(1)
      .SetCondition(condition)
      .SetCost(cost)
      .Register();
}

}  // namespace infernoid
