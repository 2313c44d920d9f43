// How one player's zones are numbered, as sequences and as the bits of a zone mask.
#pragma once

#include <bit>

#include "basics.h"
#include "engine_only.h"

namespace engine {

// Each row begins with its main zones, one for each column.
inline constexpr int kColumns = 5;

inline constexpr int kLeftExtraZone = 5;
inline constexpr int kRightExtraZone = 6;
inline constexpr int kMonsterZoneCount = 7;

inline constexpr int kFieldZone = 5;
inline constexpr int kLeftSeparatePendulumZone = 6;
inline constexpr int kRightSeparatePendulumZone = 7;
inline constexpr int kSpellZoneCount = 8;

// Each row's real location, with the symbolic ones that lie in it.
inline constexpr Location kMonsterPlaces = LOCATION_MZONE | LOCATION_MMZONE | LOCATION_EMZONE;
inline constexpr Location kSpellPlaces =
    LOCATION_SZONE | LOCATION_STZONE | LOCATION_FZONE | LOCATION_PZONE;

constexpr bool IsMainZone(int sequence) { return sequence < kColumns; }

// The player's other Extra Monster Zone, which is also the opponent's number for this one.
constexpr int OtherExtraZone(int sequence) { return kLeftExtraZone + kRightExtraZone - sequence; }

// Of the two Pendulum Zones, on a field of any size and whether or not they are separate.
constexpr bool IsRightPendulumZone(int sequence) {
  return sequence > kColumns / 2 && sequence != kLeftSeparatePendulumZone;
}

// The Field Zone, the Pendulum Zones and the Extra Monster Zones also count from 0 by themselves.
constexpr int SequenceWithin(Location place, int sequence) {
  if (place == LOCATION_PZONE) return IsRightPendulumZone(sequence) ? 1 : 0;
  if (place == LOCATION_FZONE) return sequence - kFieldZone;
  return place == LOCATION_EMZONE ? sequence - kLeftExtraZone : sequence;
}

// ---- Masks: the viewer's Monster Zones, then the Spell & Trap Zones, then the same of the
// opponent

inline constexpr int kSpellShift = 8;
inline constexpr int kOpponentShift = 16;
inline constexpr Zones kMonsterRowBits = 0xff;
inline constexpr Zones kSpellRowBits = kMonsterRowBits << kSpellShift;
inline constexpr Zones kOwnSideBits = kMonsterRowBits | kSpellRowBits;

// `row` is LOCATION_MZONE or LOCATION_SZONE.
constexpr Zones ZoneBit(Location row, int sequence) {
  return Zones{1} << (row == LOCATION_MZONE ? sequence : sequence + kSpellShift);
}

// The sequence of a mask's lowest zone.
constexpr int SequenceOf(Zones zones) { return std::countr_zero(zones) % kSpellShift; }

}  // namespace engine
