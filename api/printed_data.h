#pragma once

#include <vector>

#include "constant.h"

// The ATK or DEF of a monster that has "?" printed there.
constexpr int UNKNOWN_STAT = -2;

// What is printed on a card, before any effect changes it.
struct PrintedData {
  Passcode code = 0;
  Passcode alias = 0;
  CardType type = TYPE_NONE;
  std::vector<Archetype> setcodes = {};
  Attribute attribute = ATTRIBUTE_NONE;
  Race race = RACE_NONE;
  int level = 0;  // Level, Rank or Link Rating
  int attack = 0;
  int defense = 0;
  int lscale = 0;
  int rscale = 0;
  LinkMarker markers = LINK_MARKER_NONE;
};
