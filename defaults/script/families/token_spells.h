// Shared by the Spells and Traps that make Tokens.
#pragma once

#include "card_script.h"

namespace token_spells {

// The declaration of `count` Tokens for the player's field.
inline void DeclareTokens(const Call& call, int count) {
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = count});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = count, .player = call.tp});
}

// What a Token that stands for TOKEN_HIPPO gets as it arrives: it cannot be Tributed, and while it
// is in a Monster Zone the player who made it cannot Special Summon from the Extra Deck, whoever
// controls it.
inline void BindHippo(Card source, Card token, Player tp) {
  Effect unreleasable = SingleEffect(source, EFFECT_UNRELEASABLE_SUM)
                            .SetDescription(aux::SystemString(3303))
                            .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                            .SetValue(1)
                            .SetReset(RESET_EVENT | RESETS_STANDARD);
  token.RegisterEffect(unreleasable);
  token.RegisterEffect(unreleasable.Clone().SetCode(EFFECT_UNRELEASABLE_NONSUM));
  Effect lock =
      FieldEffect(source, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
          .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
          .SetAbsoluteRange(tp, Side::You)
          .SetTarget(aux::TargetBoolFunction([](Card c) { return c.IsLocation(LOCATION_EXTRA); }))
          .SetReset(RESET_EVENT | RESETS_STANDARD);
  token.RegisterEffect(lock);
  Effect marker = aux::createContinuousLizardCheck(source, LOCATION_MZONE)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
  token.RegisterEffect(marker, /*forced=*/true);
}

// Summons together `count` Tokens of the card's passcodes after its own (its passcode plus 1, plus
// 2...), each bound as a Token that stands for TOKEN_HIPPO.
inline void SummonHippos(const Call& call, Passcode id, int count) {
  for (int i = 1; i <= count; ++i) {
    Card token = Duel::CreateToken(call.tp, id + i);
    if (Duel::SpecialSummonStep(token, call.tp)) BindHippo(call.Handler(), token, call.tp);
  }
  Duel::SpecialSummonComplete();
}

// For the rest of the turn the opponent's monsters can attack only monsters named TOKEN_HIPPO.
inline void OnlyHipposAreTargets(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(aux::NOT(aux::TargetBoolFunction([](Card c) { return c.IsCode(TOKEN_HIPPO); })))
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

}  // namespace token_spells
