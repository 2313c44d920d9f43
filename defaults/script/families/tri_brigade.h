// What the Tri-Brigade cards share: the archetype and its three races, and the rule that keeps a
// player's Link Materials to those races for the rest of the turn.
#pragma once

#include "card_script.h"

namespace tri_brigade {

inline bool Is(Card c) { return c.IsSetCard(SET_TRI_BRIGADE); }
// Beast, Beast-Warrior or Winged Beast.
inline bool IsOfTheRaces(Card c) { return c.IsRace(RACES_BEAST_BWARRIOR_WINGB); }
inline bool IsMonsterOfTheRaces(Card c) { return c.IsMonster() && IsOfTheRaces(c); }

// For the rest of this turn the player can use only monsters of the three races as material for
// a Link Summon of theirs; the card's description 2 shows it. `places` are where, on each side,
// the rule looks for cards.
inline void LockLinkMaterials(const Call& call, Passcode id, Location places,
                              EffectFlag property = EFFECT_FLAG_NONE) {
  Card c = call.Handler();
  FieldEffect(c, EFFECT_CANNOT_BE_LINK_MATERIAL)
      .SetProperty(property)
      .SetTargetRange(places, places)
      .SetTarget([](Effect, Card m) { return !IsOfTheRaces(m); })
      .SetValue([](Effect e, Card link) { return link && link.IsControler(e.GetHandlerPlayer()); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 2));
}

}  // namespace tri_brigade
