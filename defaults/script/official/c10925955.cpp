// Activate only while you control a face-up WATER monster: look at your opponent's Set Spells and
// Traps, or arrange the top 2 cards of either Deck in any order; with a face-up WATER Ritual
// Monster you may do both.
#include "card_script.h"

namespace c10925955 {

// Turns the options open at activation into a mode number, kept as the activation's label: 0
// looks, 1 arranges, 2 does both. The target step picks the mode and the operation reads it back,
// then queries the Set cards and the Decks again through the same helpers, so it acts on what is
// there at resolution.
constexpr Passcode id = 10925955;

static bool water(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(water));
}

static Query set_cards(Player tp) {
  return Opposing(tp, LOCATION_SZONE).Where([](Card c) {
    return c.IsFacedown() && c.GetSequence() != 5;
  });
}

static bool deck_of_two(Player p) { return Duel::GetFieldGroupCount(p, LOCATION_DECK) >= 2; }

static bool target(const Call& call) {
  bool look = Duel::IsExistingMatchingCard(set_cards(call.tp));
  bool arrange = deck_of_two(call.tp) || deck_of_two(call.Opponent());
  if (call.IsProbe()) return look || arrange;
  int mode = 0;
  if (!arrange) {
    mode = Duel::SelectOption(call.tp, {aux::Stringid(id, 0)});
  } else if (!look) {
    // The list has one entry, so the index picked is 0; adding 1 makes it mode 1, which activate
    // reads as arranging instead of looking.
    mode = 1 + Duel::SelectOption(call.tp, {aux::Stringid(id, 1)});
  } else if (Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
               return water(c) && c.IsType(TYPE_RITUAL);
             }))) {
    // The index is used as the mode unchanged, so these strings must stay in the order look,
    // arrange, both.
    mode = Duel::SelectOption(call.tp,
                              {aux::Stringid(id, 0), aux::Stringid(id, 1), aux::Stringid(id, 2)});
  } else {
    mode = Duel::SelectOption(call.tp, {aux::Stringid(id, 0), aux::Stringid(id, 1)});
  }
  call.e.SetLabel(mode);
  return true;
}

static void activate(const Call& call) {
  int mode = call.e.GetLabel();
  if (mode == 0 || mode == 2) {
    Group set = Duel::GetMatchingGroup(set_cards(call.tp));
    if (!set.empty()) Duel::ConfirmCards(call.tp, set);
  }
  if (mode != 1 && mode != 2) return;
  // A Deck may have dropped below 2 cards since activation. The player is asked for a Deck only
  // when both still qualify; otherwise the one that does is taken.
  bool mine = deck_of_two(call.tp);
  bool theirs = deck_of_two(call.Opponent());
  if (!mine && !theirs) return;
  Player owner = mine ? call.tp : call.Opponent();
  if (mine && theirs) {
    int choice = Duel::SelectOption(call.tp, {aux::Stringid(id, 3), aux::Stringid(id, 4)});
    owner = choice == 0 ? call.tp : call.Opponent();
  }
  Duel::SortDecktop(call.tp, owner, 2);
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(condition).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10925955
