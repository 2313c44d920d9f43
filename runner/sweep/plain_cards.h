// Made-up printed data of every kind.
#pragma once

#include "dice.h"
#include "subject.h"

namespace runner {

// One round's made-up cards lean toward a theme, drawn from the subject and from chance, so that
// cards which ask for several of a kind find them.
class PlainCards {
 public:
  PlainCards(const Subject& subject, Dice& dice);

  PrintedData Monster();  // of the Main Deck
  PrintedData Monster(CardType kind);
  PrintedData ExtraDeckMonster();
  PrintedData SpellOrTrap();
  PrintedData SpellOrTrap(CardType type);
  PrintedData For(Location place);  // of any kind that can lie there
  Passcode NewCode() { return next_code_++; }

 private:
  PrintedData Blank(CardType type);
  bool FollowsTheme() { return dice_.Percent(loyalty_); }
  CardType AnyMainDeckKind();
  int AnyStatistic();

  const Subject& subject_;
  Dice& dice_;
  PrintedData theme_;
  CardType extra_deck_theme_;
  int loyalty_;  // the chance that a property is the theme's
  int kinship_;  // the chance that a card is of one of the subject's archetypes
  Passcode next_code_;
};

}  // namespace runner
