// The rules that the divine beasts share.
#pragma once

#include "card_script.h"

namespace divine_beasts {

// Normal Summoned or Set only with exactly 3 Tributes.
inline void AddTributeProcedures(Card c) {
  aux::AddNormalSummonProcedure(c, {.min = 3, .only_way = true});
  aux::AddNormalSetProcedure(c);
}

// The Normal Summon cannot be negated, and until its chain has ended only what `allowed` accepts
// can be activated. `allowed` is given the summoned card.
inline void AddSummonLocks(Card c, std::function<bool(Card summoned, Effect response)> allowed) {
  SingleEffect(c, EFFECT_CANNOT_DISABLE_SUMMON)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetOperation([allowed](const Call& call) {
        Card summoned = call.Handler();
        Duel::SetChainLimitTillChainEnd(
            [allowed, summoned](Effect response) { return allowed(summoned, response); });
      })
      .Register();
}

inline void AddSummonRules(Card c, std::function<bool(Card summoned, Effect response)> allowed) {
  AddTributeProcedures(c);
  AddSummonLocks(c, std::move(allowed));
}

inline bool Nothing(Card, Effect) { return false; }

inline bool SpecialSummoned(const Call& call) { return call.Handler().IsSpecialSummoned(); }

inline bool ReturnTarget(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(call.Handler()));
  return true;
}

inline void ReturnOperation(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::SendtoGrave(c, REASON_EFFECT);
}

// In every End Phase, a beast that was Special Summoned goes to the Graveyard.
inline void AddEndPhaseReturn(Card c, Passcode id) {
  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(SpecialSummoned)
      .SetTarget(ReturnTarget)
      .SetOperation(ReturnOperation)
      .Register();
}

}  // namespace divine_beasts
