// Ready-made costs. Each answers the probe, and pays when called for real.
#pragma once

#include "query_of.h"

namespace Cost {

// A cost that other cards can recognise.
struct Tagged {
  bool (*pay)(const Call&);
  unsigned tags;

  bool operator()(const Call& call) const { return pay(call); }
};

// ---- Paid with the card itself
bool SelfTribute(const Call& call);
bool SelfRelease(const Call& call);  // the same
bool SelfBanish(const Call& call);
bool SelfToHand(const Call& call);
bool SelfToDeck(const Call& call);
bool SelfToExtra(const Call& call);
bool SelfReveal(const Call& call);     // in the hand
bool SelfNotPublic(const Call& call);  // asks only that, and shows nothing
// A discard that asks only whether the card can go to the Graveyard, and that has no tag.
bool SelfToGraveAsDiscard(const Call& call);
extern const Tagged SelfToGrave;
extern const Tagged SelfDiscard;
extern const Tagged SelfDiscardToGrave;
Callback SelfChangePosition(Position position);

// ---- Life Points and counters
Callback PayLP(int amount);
bool PayHalfLP(const Call& call);  // rounded down
Callback RemoveCounterFromSelf(CounterKind kind, int count);
Callback RemoveCounterFromField(CounterKind kind, int count);  // your own

// ---- Paid with cards that the player picks. Each also asks that the card can be moved as a cost.
Callback Tribute(int count, Filter filter = {});
Callback TributeOther(int count, Filter filter = {});  // not this card
Callback Discard(Filter filter = {}, int count = 1);
Callback DiscardOther(Filter filter = {}, int count = 1);  // not this card
// Discards whose cards must also be able to go to the Graveyard as a cost: none is offered while
// its move there would be turned elsewhere.
Callback DiscardToGrave(Filter filter = {}, int count = 1);
Callback DiscardOtherToGrave(Filter filter = {}, int count = 1);  // not this card
Callback ToGrave(QueryOf cards, int count = 1);
Callback Banish(QueryOf cards, int count = 1);  // face-up
struct Revealing {
  int min = 1;
  std::optional<int> max = {};  // none: as min
  std::function<void(const Call&, const Group& revealed)> then = {};
  bool shuffle = false;  // the places they were revealed from, before `then`
};
Callback Reveal(QueryOf cards, const Revealing& revealing = {});  // ones not yet public
// "Reveal this card and 1 other such card in your hand": neither may be public yet. `then` gets the
// other card before the hand is shuffled.
Callback RevealWithSelf(QueryOf others, std::function<void(const Call&, Card other)> then = {});

// ---- Limits and notices
Callback HardOncePerChain(Passcode code);   // for the player
Callback SoftOncePerBattle(Passcode code);  // for this card
// "You cannot conduct your Battle Phase the turn you activate this", shown by the hint.
Callback ForgoBattlePhase(StringId hint);
bool HintSelectedEffect(const Call& call);
// For a cost that its target pays: sets the label to kCostMark, in the probe too.
inline constexpr int kCostMark = 100;
bool Mark(const Call& call);
// For the probe of that target: whether the cost has just set the mark. The probe uses the mark
// up, so that a probe without the cost (another effect applying this one) finds none; a label
// that is not the mark, a number that the target left for the operation, stays as it is.
bool UseMark(const Call& call);

// ---- Combinations
// A cost that takes cards from your Monster Zone and asks itself that a Main Monster Zone of yours
// will be free once they have left. The probes of the actions and steps that summon to your field
// then ask for no free zone now; their operations still ask.
Callback LeavingRoom(Callback cost);
Callback AND(std::vector<Callback> parts);  // paid in order
// An EFFECT_COST_REPLACE effect of the player may pay instead. Its condition takes (Effect); its
// value and its operation take (Effect replacement, const Call& cost). It is asked only when `also`
// holds, which takes those two and then the card that the replacement would spend, if it names one.
Callback Replaceable(Callback cost, Callback also = {});
// For the value or operation of a replacement: whether the cost's `also` lets it spend that card.
bool AllowsSpending(Effect replacement, const Call& cost, Card spent);

}  // namespace Cost

namespace aux {
inline constexpr auto bfgcost = Cost::SelfBanish;
}
