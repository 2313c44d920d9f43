/*
 * Each cost here is one callable for two kinds of call: a probe asks whether it could be paid, and
 * a real call pays it. A few private builders hold that split for costs paid with the card itself,
 * with picked cards or with tributes, and the public costs supply the filters and moves. The
 * builders do not repeat their test when paying, so a probe has to come first. AND and Replaceable
 * wrap other costs and carry their tags outward, so that a combined cost is still recognised.
 */
#include "costs.h"

#include "auxiliary.h"
#include "steps.h"

namespace Cost {
namespace {

// A cost from its test and its payment.
template <class Can, class Pay>
Callback Make(Can can, Pay pay) {
  // Captures by value, because the callback outlives the factory that made it. A real call returns
  // true whatever `pay` did.
  return [=](const Call& call) {
    if (call.IsProbe()) return static_cast<bool>(can(call));
    pay(call);
    return true;
  };
}

// Acts at once instead of returning a callback. Plain functions can therefore use it, which the
// function pointer in Tagged needs, and a `move` may hold `call` by reference.
template <class Move>
bool PayWithSelf(const Call& call, const Filter& can, Move move) {
  if (call.IsProbe()) return can(call.Handler());
  move(call.Handler());
  return true;
}

// These four take a Group so that picked cards and a single card, which converts to one, can share
// them.
void SendToGrave(const Group& cards) { Duel::SendtoGrave(cards, REASON_COST); }
void DiscardCards(const Group& cards) { Duel::SendtoGrave(cards, REASON_COST | REASON_DISCARD); }
void BanishCards(const Group& cards) { Duel::Remove(cards, POS_FACEUP, REASON_COST); }
void ShuffleIn(const Group& cards) { Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_COST); }

bool PaySelfToGrave(const Call& call) {
  return PayWithSelf(call, &Card::IsAbleToGraveAsCost, SendToGrave);
}

bool PaySelfDiscard(const Call& call) {
  return PayWithSelf(call, &Card::IsDiscardable, DiscardCards);
}

bool IsDiscardableToGrave(Card c) { return c.IsDiscardable() && c.IsAbleToGraveAsCost(); }

bool PaySelfDiscardToGrave(const Call& call) {
  return PayWithSelf(call, IsDiscardableToGrave, DiscardCards);
}

// The query is built afresh on each call, so it follows the current state of the duel. Probe and
// selection share it, movability included, so the player is offered just the cards that were
// counted.
Callback PayWithPicked(QueryOf cards, int count, Filter movable, StringId hint,
                       void (*move)(const Group&)) {
  return [=](const Call& call) {
    Query query = cards(call).Where(movable);
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(query, count);
    move(step::Select(call.tp, hint, query, count));
    return true;
  };
}

Callback PayWithDiscards(Filter filter, int count, bool others, Filter movable) {
  QueryOf cards = [filter, others](const Call& call) {
    // A Spell or Trap is on the field by the time that its activation is paid for.
    bool left_out = others || call.e.IsHasType(EFFECT_TYPE_ACTIVATE);
    // If the only card in hand is the Spell being activated, the query holds 0 cards and a probe
    // for 1 fails. A monster's effect without `others` may still discard that monster itself.
    return Own(call.tp, LOCATION_HAND).Where(filter).Except(left_out ? call.Handler() : Card());
  };
  return PayWithPicked(cards, count, movable, HINTMSG_DISCARD, DiscardCards);
}

Callback PayTributes(int count, Filter filter, bool others) {
  // The same options serve the probe and the selection, so both apply one filter, minimum and
  // exclusion.
  return [=](const Call& call) {
    TributeOptions options = {
        .filter = filter, .min = count, .except = others ? call.Handler() : Card()};
    if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, options);
    Duel::Release(Duel::SelectReleaseGroupCost(call.tp, options), REASON_COST);
    return true;
  };
}

// Travels in the `extra` of the call that a replacement is given.
struct ReplacementTerms {
  // Empty when the cost sets no further condition. The type is private to this file, so other code
  // consults it through AllowsSpending.
  Callback also;
};

std::vector<Effect> Replacements(const Call& call) {
  std::vector<Effect> usable;
  for (Effect effect : Duel::GetPlayerEffect(call.tp, EFFECT_COST_REPLACE)) {
    // `also` is asked here with an empty card, before a replacement has named what it would spend,
    // so it must accept one. The value comes last and may ask again through AllowsSpending with a
    // real card.
    if (effect.CheckCountLimit(call.tp) && AllowsSpending(effect, call, {}) &&
        effect.GetValue()(effect, call)) {
      usable.push_back(effect);
    }
  }
  return usable;
}

// Empty when the player pays as usual.
Effect ChooseReplacement(Player player, const std::vector<Effect>& usable, bool can_pay) {
  if (usable.empty()) return {};
  // The player may decline only while the usual cost can be paid; otherwise a replacement is the
  // only way to pay and no question is put. The question shows the first usable effect's card,
  // even when there are several.
  if (can_pay && !Duel::SelectEffectYesNo(player, usable[0].GetHandler())) return {};
  Group bearers;
  for (Effect effect : usable) bearers.AddCard(effect.GetHandler());
  Card chosen = step::Select(player, HINTMSG_EFFECT, bearers).GetFirst();
  // The player picks a card, not an effect: if one card bears two usable replacements, the first
  // listed is taken.
  for (Effect effect : usable) {
    if (effect.GetHandler() == chosen) return effect;
  }
  return {};
}

}  // namespace

const Tagged SelfToGrave = {PaySelfToGrave, COST_SELF_TOGRAVE};
const Tagged SelfDiscard = {PaySelfDiscard, COST_SELF_DISCARD};
// Holds both bits, so a check for either tag recognises this cost.
const Tagged SelfDiscardToGrave = {PaySelfDiscardToGrave, COST_SELF_DISCARD | COST_SELF_TOGRAVE};

bool SelfTribute(const Call& call) {
  return PayWithSelf(call, &Card::IsReleasable, [](Card c) { Duel::Release(c, REASON_COST); });
}

bool SelfRelease(const Call& call) { return SelfTribute(call); }

bool SelfBanish(const Call& call) {
  return PayWithSelf(call, &Card::IsAbleToRemoveAsCost, BanishCards);
}

bool SelfToHand(const Call& call) {
  return PayWithSelf(call, &Card::IsAbleToHandAsCost,
                     [](Card c) { Duel::SendtoHand(c, REASON_COST); });
}

bool SelfToDeck(const Call& call) {
  return PayWithSelf(call, &Card::IsAbleToDeckAsCost, ShuffleIn);
}

bool SelfToExtra(const Call& call) {
  return PayWithSelf(call, &Card::IsAbleToExtraAsCost, ShuffleIn);
}

bool SelfReveal(const Call& call) {
  return PayWithSelf(
      call, [](Card c) { return c.IsLocation(LOCATION_HAND) && !c.IsPublic(); },
      [&call](Card c) { Duel::ConfirmCards(call.Opponent(), c); });
}

// A real call returns true without asking again, as there is nothing to pay.
bool SelfNotPublic(const Call& call) { return !call.IsProbe() || !call.Handler().IsPublic(); }

bool SelfToGraveAsDiscard(const Call& call) {
  return PayWithSelf(call, &Card::IsAbleToGraveAsCost, DiscardCards);
}

Callback SelfChangePosition(Position position) {
  auto can = [position](const Call& call) {
    Card c = call.Handler();
    // A card already in one of the positions in `position` cannot pay. Going face-down also needs
    // leave to be turned Set, which a position with a face-up bit skips.
    return !c.IsPosition(position) && c.IsCanChangePosition() &&
           ((position & POS_FACEUP) || c.IsCanTurnSet());
  };
  return Make(can, [position](const Call& call) { Duel::ChangePosition(call.Handler(), position); })
      .WithTags(COST_SELF_CHANGE_POSITION);
}

Callback PayLP(int amount) {
  return Make([=](const Call& call) { return Duel::CheckLPCost(call.tp, amount); },
              [=](const Call& call) { Duel::PayLPCost(call.tp, amount); });
}

bool PayHalfLP(const Call& call) {
  // With 4001 LP the payment is 2000 and 2001 remain. Half rounded down never takes the last
  // point, so the probe needs no test.
  if (!call.IsProbe()) Duel::PayLPCost(call.tp, Duel::GetLP(call.tp) / 2);
  return true;
}

Callback RemoveCounterFromSelf(CounterKind kind, int count) {
  return [=](const Call& call) {
    if (call.IsProbe()) return call.Handler().IsCanRemoveCounter(call.tp, kind, count, REASON_COST);
    // The result is that of the removal itself, not a fixed true.
    return call.Handler().RemoveCounter(call.tp, kind, count, REASON_COST);
  };
}

Callback RemoveCounterFromField(CounterKind kind, int count) {
  return [=](const Call& call) {
    if (call.IsProbe())
      return Duel::IsCanRemoveCounter(call.tp, Side::You, kind, count, REASON_COST);
    return Duel::RemoveCounter(call.tp, Side::You, kind, count, REASON_COST);
  };
}

Callback Tribute(int count, Filter filter) { return PayTributes(count, filter, false); }

Callback TributeOther(int count, Filter filter) { return PayTributes(count, filter, true); }

Callback Discard(Filter filter, int count) {
  return PayWithDiscards(filter, count, false, &Card::IsDiscardable);
}

Callback DiscardOther(Filter filter, int count) {
  return PayWithDiscards(filter, count, true, &Card::IsDiscardable);
}

Callback DiscardToGrave(Filter filter, int count) {
  return PayWithDiscards(filter, count, false, IsDiscardableToGrave);
}

Callback DiscardOtherToGrave(Filter filter, int count) {
  return PayWithDiscards(filter, count, true, IsDiscardableToGrave);
}

Callback ToGrave(QueryOf cards, int count) {
  return PayWithPicked(cards, count, &Card::IsAbleToGraveAsCost, HINTMSG_TOGRAVE, SendToGrave);
}

Callback Banish(QueryOf cards, int count) {
  return PayWithPicked(cards, count, &Card::IsAbleToRemoveAsCost, HINTMSG_REMOVE, BanishCards);
}

Callback Reveal(QueryOf cards, const Revealing& revealing) {
  return [=](const Call& call) {
    Query query = cards(call).Where([](Card c) { return !c.IsPublic(); });
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(query, revealing.min);
    Group revealed = step::Select(call.tp, HINTMSG_CONFIRM, query, revealing.min, revealing.max);
    Duel::ConfirmCards(call.Opponent(), revealed);
    // Goes by the places searched, not by where the picked cards lay: a query over hand and Extra
    // Deck shuffles both, even if one card was shown.
    if (revealing.shuffle && (query.own & LOCATION_HAND)) Duel::ShuffleHand(call.tp);
    if (revealing.shuffle && (query.own & LOCATION_EXTRA)) Duel::ShuffleExtra(call.tp);
    if (revealing.then) revealing.then(call, revealed);
    return true;
  };
}

Callback RevealWithSelf(QueryOf others, std::function<void(const Call&, Card other)> then) {
  return [=](const Call& call) {
    Card c = call.Handler();
    // This card is left out so that it cannot be picked as its own partner, which is why the probe
    // below tests it separately.
    Query query = others(call).Except(c).Where(
        [](Card card) { return card.IsLocation(LOCATION_HAND) && !card.IsPublic(); });
    if (call.IsProbe()) return !c.IsPublic() && Duel::IsExistingMatchingCard(query);
    Card other = step::SelectOne(call.tp, HINTMSG_CONFIRM, query);
    Duel::ConfirmCards(call.Opponent(), Group::FromCards({c, other}));
    if (then) then(call, other);
    Duel::ShuffleHand(call.tp);
    return true;
  };
}

Callback HardOncePerChain(Passcode code) {
  // The flag belongs to the player, so a second copy of the card is refused too until the chain
  // ends.
  return Make([=](const Call& call) { return !Duel::HasFlagEffect(call.tp, code); },
              [=](const Call& call) { Duel::RegisterFlagEffect(call.tp, code, RESET_CHAIN); });
}

Callback SoftOncePerBattle(Passcode code) {
  // The flag sits on the card and ends with the damage step, or sooner if a standard reset event,
  // such as leaving the field, befalls the card.
  constexpr ResetFlags kBattle = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE;
  return Make([=](const Call& call) { return !call.Handler().HasFlagEffect(code); },
              [=](const Call& call) { call.Handler().RegisterFlagEffect(code, kBattle); });
}

Callback ForgoBattlePhase(StringId hint) {
  return [hint](const Call& call) {
    // The lock works only from now on, so a Battle Phase already conducted this turn has to be
    // ruled out here.
    if (call.IsProbe()) return Duel::GetActivityCount(call.tp, ACTIVITY_BATTLE_PHASE) == 0;
    step::LockPlayer(call, EFFECT_CANNOT_BP, STRING_NONE, EFFECT_FLAG_OATH);
    aux::RegisterClientHint(call.Handler(), call.tp, hint);
    return true;
  };
}

bool HintSelectedEffect(const Call& call) {
  if (!call.IsProbe()) Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return true;
}

bool Mark(const Call& call) {
  call.e.SetLabel(kCostMark);
  return true;
}

bool UseMark(const Call& call) {
  // Each mark answers one probe: 100 becomes 0, and a second call without a new Mark returns
  // false. A label of 7 stays 7.
  if (call.e.GetLabel() != kCostMark) return false;
  call.e.SetLabel(0);
  return true;
}

// The tag changes nothing in how the cost is tested or paid; it is the caller's word that the cost
// checks the room itself.
Callback LeavingRoom(Callback cost) { return cost.WithTags(COST_LEAVES_ROOM); }

Callback AND(std::vector<Callback> parts) {
  unsigned tags = COST_UNTAGGED;
  // The whole carries the tags of all its parts, so wrapping a cost does not hide it.
  for (const Callback& part : parts) tags |= part.tags();
  Callback all = [parts](const Call& call) {
    for (const Callback& part : parts) {
      // The part is called first because that call is the payment; with IsProbe in front, a real
      // call would skip it. A probe stops at the first refusal, while a real call goes through
      // every part and ignores the results.
      if (!part(call) && call.IsProbe()) return false;
    }
    return true;
  };
  return all.WithTags(tags);
}

Callback Replaceable(Callback cost, Callback also) {
  Callback replaceable = [=](const Call& call) {
    // Probed on a real call as well, since the answer decides whether a replacement is a choice or
    // a necessity.
    bool can_pay = static_cast<bool>(cost(call.AsProbe()));
    Call replaced = call;
    // Set on a copy: the replacements see the terms, while the usual cost below still gets the
    // caller's own `extra`.
    replaced.extra = ReplacementTerms{also};
    if (call.IsProbe()) return can_pay || !Replacements(replaced).empty();
    Effect replacement = ChooseReplacement(call.tp, Replacements(replaced), can_pay);
    // Reached when no replacement is usable or the player declined.
    if (!replacement) return static_cast<bool>(cost(call));
    Duel::Hint(HINT_CARD, call.tp, replacement.GetHandler().GetOriginalCode());
    replacement.UseCountLimit(call.tp);
    // Receives the copy with the terms, so that the operation can ask AllowsSpending about the
    // card it is about to spend.
    replacement.GetOperation()(replacement, replaced);
    return true;
  };
  return replaceable.WithTags(cost.tags());
}

bool AllowsSpending(Effect replacement, const Call& cost, Card spent) {
  // The pointer form of any_cast gives null instead of throwing when `extra` is empty or holds
  // another type. Such a call sets no terms, so the spending is allowed.
  const auto* terms = std::any_cast<ReplacementTerms>(&cost.extra);
  return !terms || !terms->also || terms->also(replacement, cost, spent);
}

}  // namespace Cost
