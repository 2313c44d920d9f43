// The properties of a card that the chain layer can tell of a link or of an effect. Every family of
// getters and tests is generated from this list.
#pragma once

// X(name, the getter's result, the test's argument, Card's getter, Card's test,
//   what the getter reads of a CardSnapshot, what the test reads of it)
// clang-format off
#define DUELWRIGHT_CARD_PROPERTIES(X)                                                              \
  X(Code, std::vector<Passcode>, AnyOf<Passcode>, GetCodes, IsCode, codes(), codes())              \
  X(Controler, Player, Player, GetControler, IsControler, controler, controler)                    \
  X(Location, Location, Location, GetLocation, IsLocation, location, all_locations())              \
  X(Sequence, int, AnyOf<int>, GetSequence, IsSequence, sequence, sequence)                        \
  X(Position, Position, Position, GetPosition, IsPosition, position, position)                     \
  X(Type, CardType, CardType, GetType, IsType, type, type)                                         \
  X(Level, int, AnyOf<int>, GetLevel, IsLevel, level, level)                                       \
  X(Rank, int, AnyOf<int>, GetRank, IsRank, rank, rank)                                            \
  X(Scale, int, AnyOf<int>, GetScale, IsScale, lscale, lscale)                                     \
  X(Link, int, AnyOf<int>, GetLink, IsLink, link, link)                                            \
  X(Attribute, Attribute, Attribute, GetAttribute, IsAttribute, attribute, attribute)              \
  X(Race, Race, Race, GetRace, IsRace, race, race)                                                 \
  X(ATK, int, AnyOf<int>, GetAttack, IsAttack, attack, attack)                                     \
  X(DEF, int, AnyOf<int>, GetDefense, IsDefense, defense, defense)                                 \
  X(SummonLocation, Location, Location, GetSummonLocation, IsSummonLocation, summon_location,      \
    summon_location)                                                                               \
  X(SummonType, SummonType, SummonType, GetSummonType, IsSummonType, summon_type, summon_type)     \
  X(Setcode, std::vector<Archetype>, AnyOf<Archetype>, GetSetCard, IsSetCard, setcodes, setcodes)  \
  /* The long spellings of three of them. */                                                       \
  X(Attack, int, AnyOf<int>, GetAttack, IsAttack, attack, attack)                                  \
  X(Defense, int, AnyOf<int>, GetDefense, IsDefense, defense, defense)                             \
  X(SetCard, std::vector<Archetype>, AnyOf<Archetype>, GetSetCard, IsSetCard, setcodes, setcodes)
// clang-format on
