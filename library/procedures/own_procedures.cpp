/*
 * Builds the effects by which a monster summons itself out of closures that each take a Call. A
 * Price bundles three of them: PaidProcedure asks `payable` in its condition, runs `pick` in its
 * target and `pay` in its operation, and the picked group travels from target to operation as the
 * effect's label object. FreeProcedure and NoTributeProcedure have a condition alone and choose no
 * cards.
 */
#include "own_procedures.h"

#include "makers.h"
#include "steps.h"
#include "subsets.h"

namespace {

Call CallToSummon(Effect procedure, Card monster) {
  return {.e = procedure, .tp = monster.GetControler(), .chk = 0, .c = monster};
}

bool BoardPasses(const BoardTest& test, const Call& call) { return !test || test(call); }

// Outside the Extra Deck the common Main Monster Zone check is enough. For a monster in the Extra
// Deck the zones are counted anew for each selection, with the picked cards handed over as those
// that leave.
GroupCheck LeavesZoneFor(Card monster, Player player) {
  if (!monster.IsLocation(LOCATION_EXTRA)) return aux::ChkfMMZ(player);
  return [=](const Group& g) { return Duel::GetLocationCountFromEx(player, g, monster) > 0; };
}

Pick PickToSummon(const Call& call, StringId prompt, const Picking& picking) {
  GroupCheck check = LeavesZoneFor(call.c, call.tp);
  if (picking.check) {
    // The caller's check goes first, and its failed verdict is passed on whole, so that whatever
    // else it says besides `ok` still reaches the search. The zone is asked about only when that
    // check passes.
    check = [own = picking.check, leaves_zone = check](const Group& picked) {
      Verdict verdict = own(picked);
      return verdict.ok ? leaves_zone(picked) : verdict;
    };
  }
  return {.min = picking.min,
          .max = picking.max,
          .check = check,
          .hint = prompt,
          .cancelable = picking.cancelable};
}

// The filter joins the query itself, so a card that cannot be moved is in neither the pool of the
// condition nor the one offered to the player.
QueryOf OnlyMovable(QueryOf cards, Filter movable) {
  return [=](const Call& call) { return cards(call).Where(movable); };
}

}  // namespace

namespace when {

BoardTest Exists(QueryOf cards, int at_least) {
  return [=](const Call& call) { return Duel::IsExistingMatchingCard(cards(call), at_least); };
}

BoardTest None(QueryOf cards) {
  return [=](const Call& call) { return !Duel::IsExistingMatchingCard(cards(call)); };
}

bool HasRoom(const Call& call) { return step::HasRoom(call.tp); }

}  // namespace when

Price Price::If(BoardTest test) const {
  return {[test, rest = payable](const Call& call) { return test(call) && rest(call); }, pick, pay};
}

// Payments chain in the order of the calls: `p.Then(a).Then(b)` runs p's own payment, then a, then
// b. All of them get the same picked group, whose cards the first payment may already have moved.
Price Price::Then(Payment more) const {
  return {payable, pick, [first = pay, more](const Call& call, const Group& picked) {
            first(call, picked);
            more(call, picked);
          }};
}

namespace price {

Price Picked(QueryOf cards, StringId prompt, Price::Payment pay, const Picking& picking) {
  // Both closures below query the pool afresh, since the board can change between the condition
  // and the choice. They share one pool and one set of rules, so a payable price has a selection
  // to offer.
  auto pool = [cards](const Call& call) {
    return Duel::GetMatchingGroup(cards(call).Except(call.c));
  };
  auto payable = [=](const Call& call) {
    return aux::CanSelectGroup(pool(call), PickToSummon(call, prompt, picking));
  };
  auto pick = [=](const Call& call) {
    return aux::SelectUnselectGroup(call.tp, pool(call), PickToSummon(call, prompt, picking));
  };
  return {payable, pick, pay};
}

Price Banish(QueryOf cards, const Picking& picking) {
  auto pay = [](const Call&, const Group& g) { Duel::Remove(g, POS_FACEUP, REASON_COST); };
  return Picked(OnlyMovable(cards, &Card::IsAbleToRemoveAsCost), HINTMSG_REMOVE, pay, picking);
}

Price ToGrave(QueryOf cards, const Picking& picking) {
  auto pay = [](const Call&, const Group& g) { Duel::SendtoGrave(g, REASON_COST); };
  return Picked(OnlyMovable(cards, &Card::IsAbleToGraveAsCost), HINTMSG_TOGRAVE, pay, picking);
}

Price Discard(Filter filter, const Picking& picking) {
  auto pay = [](const Call&, const Group& g) {
    Duel::SendtoGrave(g, REASON_DISCARD | REASON_COST);
  };
  // The hand may hold the monster that is being summoned; Picked takes it out of the pool, so it
  // cannot be its own discard.
  QueryOf cards = OnlyMovable(Yours(LOCATION_HAND, filter), &Card::IsDiscardable);
  return Picked(cards, HINTMSG_DISCARD, pay, picking);
}

Price Tribute(Filter filter, const Picking& picking) {
  // Tributes do not go through Picked. The monster is named twice, as the card to leave out and as
  // the one to be summoned.
  auto options = [=](const Call& call) {
    return TributeOptions{.filter = filter,
                          .min = picking.min,
                          .max = picking.max,
                          .check = picking.check,
                          .except = call.c,
                          .summoned = call.c,
                          .cancelable = picking.cancelable};
  };
  return {[options](const Call& call) { return Duel::CheckReleaseGroup(call.tp, options(call)); },
          [options](const Call& call) { return Duel::SelectReleaseGroup(call.tp, options(call)); },
          [](const Call&, const Group& g) { Duel::Release(g, REASON_COST); }};
}

GroupCheck OneOfEach(Filter first, Filter second) {
  return [=](const Group& pair) {
    // Tries each card as the first and asks that exactly one of the others passes `second`. If A
    // passes both and B only `first`, A fails as the first but B succeeds with A beside it. It is
    // for picks of two: a lone card fails for want of a partner.
    return pair.IsExists([&](Card c) { return first(c) && (pair - c).FilterCount(second) == 1; });
  };
}

}  // namespace price

Effect FreeProcedure(Card c, Location range, BoardTest test) {
  return SummonProcedure(c, range).SetCondition([test](Effect e, Card monster) {
    return step::HasRoom(monster.GetControler()) && BoardPasses(test, CallToSummon(e, monster));
  });
}

Effect PaidProcedure(Card c, Location range, const Price& price) {
  // The closures copy the members they need, because they outlive the `price` reference, which may
  // be a temporary.
  auto condition = [payable = price.payable](Effect e, Card monster) {
    return payable(CallToSummon(e, monster));
  };
  auto target = [pick = price.pick](const Call& call) {
    Group picked = pick(call);
    // An empty pick means that the player backed out: nothing is stored, and the target's false
    // stops the summon before anything is paid.
    if (!picked.empty()) call.e.SetLabelObject(picked);
    return !picked.empty();
  };
  auto operation = [pay = price.pay](const Call& call) {
    if (!call.e.HasLabelObject()) return;
    Group picked = call.e.GetLabelObject<Group>();
    // Cleared before paying, so that a later use of the procedure cannot find this one's group.
    call.e.ClearLabelObject();
    pay(call, picked);
  };
  return SummonProcedure(c, range).SetCondition(condition).SetTarget(target).SetOperation(
      operation);
}

Effect NoTributeProcedure(Card c, BoardTest test, int least_level) {
  // With the default of 5 a Level 4 monster is refused and a Level 5 one passes. The free zone
  // must be among those that the terms of this summon allow.
  auto condition = [=](Effect e, Card monster, int min_tributes, const SummonTerms& terms) {
    Call call = CallToSummon(e, monster);
    return min_tributes == 0 && monster.IsLevelAbove(least_level) &&
           Duel::GetLocationCount(call.tp, LOCATION_MZONE, {.zones = terms.zones}) > 0 &&
           BoardPasses(test, call);
  };
  return SingleEffect(c, EFFECT_SUMMON_PROC)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(condition);
}

Effect ArrivalEffect(Card c, Code code) {
  return SingleEffect(c, code).SetReset(kResetsAfterArrival);
}
