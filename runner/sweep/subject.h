// The card that is being swept, as far as its data, its module and its effects tell of it.
#pragma once

#include "catalogue.h"
#include "referee.h"

namespace runner {

// A card that one of the subject's effects looked for in vain.
struct Wish {
  Player side;
  Location place;
  PrintedData card;                         // made up, unless the database has its passcode
  int count;                                // 0 when the effect did not say
  std::vector<Passcode> alternatives = {};  // real cards that serve as well, this one among them
  // Cards that the filter looked for in turn, for this one, and found nowhere: laid with it.
  std::vector<Wish> companions = {};
};

// An activated effect that the card registers on itself when it is made.
struct ActivatedEffect {
  int number = 0;  // among all the card's effects, from 1, as the log counts them
  EffectType type = EFFECT_TYPE_NONE;
  EventCode event = EVENT_NONE;
  Location range = LOCATION_NONE;
  StringId description = STRING_NONE;
  bool resolved = false;
  std::vector<Wish> wishes = {};

  std::string Text() const;
};

struct Subject {
  const Catalogue* catalogue;  // of the sweep
  PrintedData printed;
  std::vector<ActivatedEffect> effects;

  std::vector<Archetype> archetypes;  // its own and those that it names
  std::vector<CardType> kinds;        // of monster that it names: Spirit, Union, Gemini
  std::vector<CounterKind> counters;
  std::vector<EventCode> events;  // that any of its effects answer
  std::vector<Passcode> named;
  std::vector<Passcode> kin;  // cards of those archetypes, and cards that name it
  std::vector<Passcode> family;
  std::vector<Passcode> equips;  // Equip Spells meant for such monsters
  // The rows of the printed data that a search for what no made-up card is tries: those that a
  // made-up card cannot stand for, and those of its family.
  Catalogue::Rows searched;

  std::vector<ActivatedEffect*> Unresolved();
};

Subject Study(const CardPool& pool, const Catalogue& catalogue, Passcode code);

}  // namespace runner
