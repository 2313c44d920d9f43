// Between the constants and their names, for data files, logs and errors.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "constant.h"
#include "engine_only.h"

namespace engine {

// The constant of that full name, if it is of that family. For CardType, Attribute, Race,
// LinkMarker, Archetype, and Passcode (the CARD_ and TOKEN_ names).
template <class Family>
std::optional<Family> ValueNamed(std::string_view name);

// A bit set with no name of its own is its members joined by "|", with unnamed bits in hexadecimal.
std::string NameOf(Location location);
std::string NameOf(Position position);
std::string NameOf(Phase phase);
std::string NameOf(CardType type);
std::string NameOf(Attribute attribute);
std::string NameOf(Race race);
std::string NameOf(LinkMarker markers);

// A value with no name is a sum such as "EVENT_PHASE+PHASE_END", or else a number.
std::string NameOf(EffectCode code);
std::string NameOf(EventCode code);
std::string NameOf(WinReason reason);
std::string NameOf(Archetype archetype);
// A card's own text is "passcode:index".
std::string NameOf(StringId id);
std::string NameOfPasscode(Passcode code);

}  // namespace engine
