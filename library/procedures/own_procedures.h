// The ways in which a monster summons itself: for nothing, for a price, or without Tributes.
//
// The functions that a card hands to them get a call whose `tp` is the monster's controller and
// whose `c` is the monster, in the procedure's condition too.
#pragma once

#include "query_of.h"

// What must hold of the board. An empty one always holds.
using BoardTest = std::function<bool(const Call&)>;

namespace when {

BoardTest Exists(QueryOf cards, int at_least = 1);
BoardTest None(QueryOf cards);
bool HasRoom(const Call& call);  // a Main Monster Zone is free before anything is paid

}  // namespace when

// The cards that a player picks for a Special Summon procedure, and what becomes of them.
struct Price {
  using Payment = std::function<void(const Call&, const Group& picked)>;

  BoardTest payable;                       // with a zone left for the monster
  std::function<Group(const Call&)> pick;  // empty when the player backs out
  Payment pay;

  Price If(BoardTest test) const;  // asked before the cards are looked for
  Price Then(Payment more) const;  // once paid, and before the monster arrives
};

struct Picking {
  int min = 1;
  int max = 0;            // 0: as min
  GroupCheck check = {};  // besides that the pick leaves a zone for the monster
  bool cancelable = true;
};

// The monster itself is never among the cards. All but `Picked` ask that a card can be so moved as
// a cost.
namespace price {

Price Picked(QueryOf cards, StringId prompt, Price::Payment pay, const Picking& picking = {});
Price Banish(QueryOf cards, const Picking& picking = {});  // face-up
Price ToGrave(QueryOf cards, const Picking& picking = {});
Price Discard(Filter filter = {}, const Picking& picking = {});
Price Tribute(Filter filter = {}, const Picking& picking = {});  // by Duel::SelectReleaseGroup

// A check of a pair: one card passes each filter. A card that passes both may serve as either.
GroupCheck OneOfEach(Filter first, Filter second);

}  // namespace price

// ---- Makers
// A Special Summon procedure that costs nothing. It needs a free Main Monster Zone.
Effect FreeProcedure(Card c, Location range, BoardTest test = {});
// One whose target picks the cards and keeps them as its label object, and whose operation pays.
Effect PaidProcedure(Card c, Location range, const Price& price);
// A Normal Summon without Tributes, beside the usual way, for a monster of that Level or more. It
// needs a free zone and serves no summon that must Tribute. To Set too, clone it as
// EFFECT_SET_PROC.
Effect NoTributeProcedure(Card c, BoardTest test = {}, int least_level = 5);

// A procedure's operation runs before its monster arrives, which must not end what it is given.
inline constexpr ResetFlags kResetsAfterArrival =
    RESET_EVENT | (RESETS_STANDARD_DISABLE & ~RESET_TOFIELD);
// A single effect with that reset.
Effect ArrivalEffect(Card c, Code code);
