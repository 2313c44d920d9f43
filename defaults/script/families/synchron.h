// What the Synchron, Junk and Warrior cards share: the substitute Tuner and the Synchro monsters
// that accept it in place of the Tuner they name, the Tribute that may free a zone, and the lock to
// Synchro monsters from the Extra Deck.
#pragma once

#include "card_script.h"

namespace synchron {

// The marker of a monster that may stand in for the Tuner that a Synchro monster names.
inline constexpr Passcode kSubstituteTuner = 20932152;

inline bool Is(Card c) { return c.IsSetCard(SET_SYNCHRON); }

// The marker, wherever the card is; negation does not remove it and nothing copies it.
inline void AddSubstituteTuner(Card c) {
  SingleEffect(c, kSubstituteTuner)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
}

// The Tuner that counts as `named` for this summon, or that carries the marker.
inline MaterialFilter NamedTuner(Passcode named) {
  return [named](Card c, const AsMaterial& as) {
    return c.IsSummonCode(named, as) || static_cast<bool>(c.IsHasEffect(kSubstituteTuner));
  };
}

// "`named` + `min_others` or more non-Tuner monsters".
inline void AddNamedTunerProcedure(Card c, Passcode named, int min_others) {
  Synchro::AddProcedure(
      c, {.tuner = NamedTuner(named), .others = Synchro::NonTuner(), .min_others = min_others});
}

// For the rest of the turn, no Special Summons from the Extra Deck but of Synchro monsters.
inline void LockToSynchro(const Call& call, StringId description) {
  step::LockExtraDeckExcept(call, {.type = TYPE_SYNCHRO}, description);
}

// Tribute 1 monster that passes `test`: with no free zone, one of the player's own in a Main
// Monster Zone; an opponent's only face-up. `tributed` sees the monster before it goes.
inline bool PayZoneFreeingTribute(const Call& call, const Filter& test,
                                  const std::function<void(Card)>& tributed = {}) {
  int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Player tp = call.tp;
  TributeOptions options = {.filter = [tp, ft, test](Card c) {
    return test(c) && (ft > 0 || (c.IsControler(tp) && c.GetSequence() < 5)) &&
           (c.IsControler(tp) || c.IsFaceup());
  }};
  if (call.IsProbe()) return ft > -1 && Duel::CheckReleaseGroupCost(tp, options);
  Group tributes = Duel::SelectReleaseGroupCost(tp, options);
  if (tributed && !tributes.empty()) tributed(tributes.GetFirst());
  Duel::Release(tributes, REASON_COST);
  return true;
}

// The monster cannot activate its effects this turn, or until it leaves the field or turns
// face-down.
inline void LockEffectsThisTurn(Card source, Card monster) {
  SingleEffect(source, EFFECT_CANNOT_TRIGGER)
      .SetDescription(aux::SystemString(3302))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(monster);
}

}  // namespace synchron
