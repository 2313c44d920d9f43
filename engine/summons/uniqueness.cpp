// Cards of which only one may be face-up on a field.
#include <algorithm>

#include "log.h"
#include "piles.h"

namespace engine {
namespace {

bool Reaches(const UniquenessRule& rule, Player holder, Player field) {
  // For one-sided rules the two comparisons must agree: Side::You reaches only the holder's own
  // field, and the remaining side only the other one.
  return rule.sides == Side::Both || (rule.sides == Side::You) == (field == holder);
}

// A rule sleeps while its card is face-down, disabled, forbidden, outside its places or still
// being summoned; it stays in the list and is tested afresh each time.
bool Stands(const UniquenessRule& rule) {
  Card card = rule.card;
  return (card->place.location & LOCATION_ONFIELD) && card.IsLocation(rule.places) &&
         card.IsFaceup() && !card->being_summoned && !card.IsDisabled() && !card->forbidden;
}

bool IsOfKind(const UniquenessRule& rule, Card card) {
  const Argument arguments[] = {card};
  // The filter runs as a consultation on behalf of the current actor. The callback holds the rule
  // by reference, so the rule must outlive the call.
  Callback test = [&rule](Card asked) { return rule.kind(asked); };
  return static_cast<bool>(Invoke(Purpose::Consult, game().actor, test, arguments));
}

// The face-up cards that the rule counts when its card is on the holder's field.
Cards Counted(const UniquenessRule& rule, Player holder) {
  Cards cards;
  for (Player field : BOTH_PLAYERS) {
    if (Reaches(rule, holder, field)) CollectCards(field, rule.places, cards);
  }
  std::erase_if(cards, [&](Card card) { return !card.IsFaceup() || !IsOfKind(rule, card); });
  return cards;
}

bool Bars(const UniquenessRule& rule, Card card, Player field) {
  // A card that brings its own rule is judged as if it were already on `field`; other rules are
  // seen from where their card stands now.
  Player holder = rule.card == card ? field : rule.card->place.controler;
  if (!Reaches(rule, holder, field) || !IsOfKind(rule, card)) return false;
  return std::ranges::any_of(Counted(rule, holder), [card](Card other) { return other != card; });
}

// The card that has been face-up the longest stays; the others are destroyed.
bool Enforce(const UniquenessRule& rule) {
  Cards cards = Counted(rule, rule.card->place.controler);
  if (cards.size() < 2) return false;
  // The lowest field_id stays: of 12, 30 and 41, the cards with 30 and 41 are destroyed.
  cards.erase(std::ranges::min_element(cards, {}, [](Card card) { return card->field_id; }));
  Log("Only one card like ", rule.card, " may be on the field");
  Acting rules({}, PLAYER_NONE);
  // Cards that survive the destruction do not count, so a rule that changed nothing reports false.
  return Duel::Destroy(Group(cards), REASON_RULE) > 0;
}

}  // namespace

bool EnforceUniqueness() {
  const auto& rules = game().summons.uniqueness;
  bool any = false;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // The filter and the destruction can run script code that adds rules and so moves the vector's
    // storage. Hence the index and the copy of the rule.
    if (Stands(rules[i]) && Enforce(UniquenessRule(rules[i]))) any = true;
  }
  return any;
}

bool AnyUniquenessStands() { return std::ranges::any_of(game().summons.uniqueness, Stands); }

}  // namespace engine

using namespace engine;

void Card::SetUniqueOnField(Side sides, Passcode code, Location places) const {
  SetUniqueOnField(
      sides, [code](Card card) { return card.IsCode(code); }, places);
}

void Card::SetUniqueOnField(Side sides, Filter filter, Location places) const {
  game().NoteChange();
  if (!*this) ThrowScriptError("an empty Card was used");
  if (game().initialising.copy_id) return;
  game().summons.uniqueness.push_back({*this, sides, std::move(filter), places});
}

namespace {

// Out of line, so that the usual answer, with no rule of uniqueness at all, sets up nothing.
[[gnu::noinline]] bool IsUniqueUnder(const std::vector<UniquenessRule>& rules, Card card,
                                     Player player) {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // The card's own rule is asked even when it does not stand, since the card may not be on the
    // field yet.
    if (rules[i].card != card && !Stands(rules[i])) continue;
    if (Bars(UniquenessRule(rules[i]), card, player)) return false;
  }
  return true;
}

}  // namespace

bool Card::CheckUniqueOnField(Player player) const {
  const auto& rules = game().summons.uniqueness;
  return rules.empty() || IsUniqueUnder(rules, *this, player);
}
