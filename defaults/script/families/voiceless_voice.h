// What the Voiceless Voice cards share: the LIGHT Warrior and Dragon Ritual Monsters that they
// serve, and the face-up hub monster that their Ritual Monsters look for.
#pragma once

#include "card_script.h"

namespace voiceless_voice {

constexpr Passcode kHub = 25801745;

inline bool Is(Card c) { return c.IsSetCard(SET_VOICELESS_VOICE); }

inline bool IsLightWarriorOrDragon(Card c) {
  return c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsRace(RACE_WARRIOR | RACE_DRAGON);
}
inline bool IsServedRitual(Card c) { return c.IsRitualMonster() && IsLightWarriorOrDragon(c); }

// A face-up hub stands in those places of the player's.
inline bool HubIn(Player player, Location places) {
  return Duel::IsExistingMatchingCard(
      Own(player, places).Where(aux::FaceupFilter([](Card c) { return c.IsCode(kHub); })));
}

}  // namespace voiceless_voice
