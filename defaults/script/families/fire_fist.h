// The Fire Fists: Beast-Warrior monsters that feed on the face-up Fire Formation Spells and Traps.
#pragma once

#include "card_script.h"

namespace fire_fist {

inline bool IsBeastWarrior(Card c) { return c.IsRace(RACE_BEASTWARRIOR); }

// A Fire Formation Spell or Trap standing face-up.
inline bool IsFaceupFormation(Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_FIRE_FORMATION) && c.IsSpellTrap();
}

// The Fire Formations' boost: your Beast-Warrior monsters gain 100 ATK.
inline void AddBeastWarriorBoost(Card c) {
  MonstersEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK, Side::You, IsBeastWarrior)
      .SetValue(100)
      .Register();
}

// Sets 1 Fire Formation card of that kind from your Deck: the probe, and the operation.
inline Query SettableFormations(Player tp, CardType kind) {
  return Own(tp, LOCATION_DECK).Where([kind](Card c) {
    return c.IsSetCard(SET_FIRE_FORMATION) && c.IsType(kind) && c.IsSSetable();
  });
}

inline void SetFormation(Player tp, CardType kind) {
  Card formation = step::SelectOne(tp, HINTMSG_SET, SettableFormations(tp, kind));
  if (formation) Duel::SSet(tp, formation);
}

}  // namespace fire_fist
