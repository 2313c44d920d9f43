// The card that is being swept, as far as its data, its module and its effects tell of it.
#pragma once

#include "referee.h"

namespace runner {

// An activated effect that the card registers on itself when it is made.
struct ActivatedEffect {
  int number = 0;  // among all the card's effects, from 1, as the log counts them
  EffectType type = EFFECT_TYPE_NONE;
  EventCode event = EVENT_NONE;
  Location range = LOCATION_NONE;
  StringId description = STRING_NONE;
  bool resolved = false;

  std::string Text() const;
};

struct Subject {
  PrintedData printed;
  std::vector<ActivatedEffect> effects;

  std::vector<Archetype> archetypes;  // its own and those that it names
  std::vector<CounterKind> counters;
  std::vector<EventCode> events;  // that any of its effects answer
  std::vector<Passcode> named;
  std::vector<Passcode> kin;  // cards of those archetypes, and cards that name it
  std::vector<Passcode> family;

  std::vector<const ActivatedEffect*> Unresolved() const;
};

Subject Study(const CardPool& pool, Passcode code);

}  // namespace runner
