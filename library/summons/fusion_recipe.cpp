/*
 * Decides whether a set of cards can be dealt out to the slots of a recipe, by backtracking. The
 * constructor judges each card of the pool alone and keeps the slots it fits as bits. Fits and
 * Fills start from those bits, strike out slots whose comparison refuses the other chosen cards,
 * and let Place look for a distribution.
 */
#include "fusion_recipe.h"

#include <algorithm>

namespace Fusion {

Matcher::Matcher(const Recipe& recipe, const AsMaterial& as, bool substitutes, const Group& pool)
    : recipe_(recipe), as_(as) {
  for (Card card : pool) {
    Fit fit = FitAlone(card, substitutes && recipe.substitutes);
    if (!fit.itself && !fit.as_substitute) continue;
    fits_.push_back(fit);
    candidates_.AddCard(card);
  }
}

Matcher::Fit Matcher::FitAlone(Card card, bool substitutes) const {
  Fit fit{card};
  Slots named = 0;
  for (std::size_t i = 0; i < recipe_.slots.size(); ++i) {
    const Material& material = recipe_.slots[i].material;
    bool passes;
    if (!material.names.empty()) {
      named |= 1u << i;
      passes =
          card.IsSummonCode(material.names, as_) || (material.filter && material.filter(card, as_));
    } else {
      passes =
          material.comparison ? material.comparison(card, as_, card) : material.filter(card, as_);
    }
    if (passes) fit.itself |= 1u << i;
  }
  if (named && substitutes && card.CheckFusionSubstitute(as_.summoned)) {
    // Slots that the card fits by itself are left out, so that placing it there does not use up
    // the one substitution.
    fit.as_substitute = named & ~fit.itself;
  }
  return fit;
}

int Matcher::min() const { return recipe_.least; }

int Matcher::max() const {
  int sum = 0;
  for (const Slot& slot : recipe_.slots) sum += slot.max;
  return sum;
}

// Every set of slots must have as many cards to draw on as it needs. This spares the search the
// hopeless pools, on which it would be slowest.
bool Matcher::HasEnoughCandidates() const {
  // Two slots of one card each, and a single card that fits both: each slot alone has enough, but
  // the pair is one short, so the pool is refused. However many substitutes there are, they make
  // up for one missing card at most.
  for (Slots slots = 1; slots < 1u << recipe_.slots.size(); ++slots) {
    int missing = 0;
    for (std::size_t i = 0; i < recipe_.slots.size(); ++i) {
      if (slots >> i & 1) missing += recipe_.slots[i].min;
    }
    bool substitute = false;
    for (const Fit& fit : fits_) {
      if (fit.itself & slots) {
        --missing;
      } else if (fit.as_substitute & slots) {
        substitute = true;
      }
    }
    if (missing > (substitute ? 1 : 0)) return false;
  }
  return true;
}

bool Matcher::Fits(const Group& chosen) const { return Assign(chosen, false); }
bool Matcher::Fills(const Group& chosen) const { return Assign(chosen, true); }

bool Matcher::Assign(const Group& chosen, bool fill) const {
  std::vector<Fit> cards;
  cards.reserve(chosen.size());
  for (Card card : chosen) {
    auto known = std::ranges::find(fits_, card, &Fit::card);
    // A card that fits no slot was never kept, and one such card spoils the whole choice.
    if (known == fits_.end()) return false;
    Fit fit = *known;
    for (std::size_t i = 0; i < recipe_.slots.size(); ++i) {
      const Material::Comparison& comparison = recipe_.slots[i].material.comparison;
      // The constructor compared the card only with itself; here it meets all the chosen cards.
      // `fit` is a copy, so a refusal holds for this choice alone.
      if (comparison && (fit.itself >> i & 1) && !comparison(card, as_, chosen)) {
        fit.itself &= ~(1u << i);
      }
    }
    cards.push_back(fit);
  }
  std::vector<int> taken(recipe_.slots.size());
  return Place(cards, taken, false, fill);
}

bool Matcher::Place(std::span<const Fit> cards, std::vector<int>& taken, bool substituted,
                    bool fill) const {
  if (cards.empty()) {
    auto filled = [](int count, const Slot& slot) { return count >= slot.min; };
    // A partial choice passes once every card has a place; a full one also needs each slot's
    // minimum.
    return !fill || std::ranges::equal(taken, recipe_.slots, filled);
  }
  const Fit& fit = cards.front();
  Slots open = fit.itself | (substituted ? 0 : fit.as_substitute);
  // The first open slot may be wrong. If X fits slots 0 and 1 and Y only 0, X goes to 0, Y finds
  // no place, and X moves on to 1.
  for (std::size_t i = 0; i < taken.size(); ++i) {
    if (!(open >> i & 1) || taken[i] == recipe_.slots[i].max) continue;
    ++taken[i];
    // Once a card stands in as a substitute, the cards after it can use only the slots they fit by
    // themselves.
    bool placed = Place(cards.subspan(1), taken, substituted || (fit.as_substitute >> i & 1), fill);
    // Undone on success too, so `taken` is unchanged for the caller.
    --taken[i];
    if (placed) return true;
  }
  return false;
}

}  // namespace Fusion
