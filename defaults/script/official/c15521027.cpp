// Must be Special Summoned (from your hand) by banishing 1 Morphtronic monster from your Graveyard.
// Once per turn, while in Attack Position: you can roll a six-sided die, excavate that many cards
// from the top of your Deck, add 1 excavated Morphtronic card to your hand, and shuffle the rest
// into the Deck. Once per turn, while in Defense Position: you can roll a six-sided die, look at
// that many cards from the top of your Deck, then place them on the top or the bottom of the Deck
// in any order.
#include "families/morphtronic.h"

namespace c15521027 {

constexpr Passcode id = 15521027;

static bool banished(Card c) {
  return morphtronic::IsMonster(c) && aux::SpElimFilter(c, {.faceup = true});
}

static bool dicetg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0;
  Duel::SetOperationInfo(CATEGORY_DICE, {.count = 0, .player = call.tp, .param = 1});
  return true;
}

// Rolls the die and gives back how many of the top cards it reaches, or 0 with an empty Deck.
static int roll(Player tp) {
  int deck = Duel::GetFieldGroupCount(tp, LOCATION_DECK);
  if (deck == 0) return 0;
  return std::min(Duel::TossDice(tp, 1).front(), deck);
}

static void thop(const Call& call) {
  int count = roll(call.tp);
  if (count == 0) return;
  Duel::ConfirmDecktop(call.tp, count);
  Group found = Duel::GetDecktopGroup(call.tp, count).Filter([](Card c) {
    return morphtronic::Is(c) && c.IsAbleToHand();
  });
  if (!found.empty()) {
    Duel::DisableShuffleCheck();
    step::AddToHand(call.tp, step::Select(call.tp, HINTMSG_ATOHAND, found));
  }
  Duel::ShuffleDeck(call.tp);
}

static void sortop(const Call& call) {
  int count = roll(call.tp);
  if (count == 0) return;
  Duel::ConfirmCards(call.tp, Duel::GetDecktopGroup(call.tp, count));
  int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 3), aux::Stringid(id, 4)});
  Duel::SortDecktop(call.tp, call.tp, count);
  if (option == 1) Duel::MoveToDeckBottom(count, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  PaidProcedure(c, LOCATION_HAND, price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, banished)))
      .SetDescription(aux::Stringid(id, 0))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetCondition(morphtronic::InAttackPosition)
      .SetTarget(dicetg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1)
      .SetCondition(morphtronic::InDefensePosition)
      .SetTarget(dicetg)
      .SetOperation(sortop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_MORPHTRONIC},
          .roll_dice = true};
}

}  // namespace c15521027
