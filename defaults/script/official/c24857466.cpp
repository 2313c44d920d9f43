// After a chain in which your Counter Trap negated the activation of a card or effect of your
// opponent's: you can Special Summon this card from your hand. Then, by the kinds of the negated
// cards: a Spell, inflict 1500 damage to your opponent; a Trap, destroy 1 card your opponent
// controls; a monster, Special Summon 1 monster from your Graveyard.
#include "card_script.h"

namespace c24857466 {

// Remembers which kinds of opposing cards a Counter Trap negated during a chain, then offers to
// summon this card from the hand when the chain ends. The kinds travel as a bit mask: from the
// card's flag to the summon effect's label, to its target parameter, and finally to the value of a
// custom event. That event wakes up to three forced triggers, each testing its own bit.
constexpr Passcode id = 24857466;
constexpr EventCode kNegatedKinds = EVENT_CUSTOM + id;

// The flag under `id` holds the kinds negated by the Counter Trap effect that this watcher keeps.
static void record(const Call& call) {
  if (call.rp == call.tp ||
      !(call.re.IsMonsterEffect() || call.re.IsHasType(EFFECT_TYPE_ACTIVATE))) {
    return;
  }
  LinkInfo link = Duel::GetChainInfo(call.ev);
  Effect negating = link.disable_reason;
  // Only a negation made by this player through a Counter card counts; other negations leave the
  // record untouched.
  if (!negating || link.disable_player != call.tp || !negating.GetHandler().IsType(TYPE_COUNTER)) {
    return;
  }
  CardType kinds = call.re.GetActiveType();
  Card c = call.Handler();
  std::optional<int> recorded = c.GetFlagEffectLabel(id);
  if (!recorded) {
    c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.reset_count = 0, .label = kinds});
    call.e.SetLabelObject(negating);
  } else if (negating != call.e.GetLabelObject<Effect>()) {
    call.e.SetLabelObject(negating);
    c.SetFlagEffectLabel(id, kinds);
  } else {
    // One effect that negates several links gathers their kinds: a Spell, then a monster, leaves
    // both bits set.
    c.SetFlagEffectLabel(id, *recorded | kinds);
  }
}

// This condition changes state: it copies the mask to the label for sptg, then zeroes the flag.
// The copy must come first, and the zero keeps a later chain without a negation from offering the
// summon again.
static bool spcon(const Call& call) {
  Card c = call.Handler();
  std::optional<int> kinds = c.GetFlagEffectLabel(id);
  if (!kinds || *kinds == 0) return false;
  call.e.SetLabel(*kinds);
  c.SetFlagEffectLabel(id, 0);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetTargetParam(call.e.GetLabel());
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  // Raised only after a successful summon, and for this card alone; ev carries the mask that sptg
  // stored.
  Duel::RaiseSingleEvent(call.Handler(), {.code = kNegatedKinds,
                                          .ep = call.tp,
                                          .ev = Duel::GetChainInfo(0).target_param,
                                          .re = call.e,
                                          .r = REASON_NONE,
                                          .rp = PLAYER_0});
}

// A bit test, not equality, because the mask can hold several kinds: Spell plus monster fires the
// damage and the revival, but not the destruction.
static Callback negated(CardType kind) {
  return [kind](const Call& call) { return (call.ev & kind) != 0; };
}

static bool destg(const Call& call) {
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (call.chkc) return theirs.Matches(call.chkc);
  // The trigger is forced, so it goes ahead without checking that a target exists.
  if (call.IsProbe()) return true;
  Group target = step::Target(call.tp, HINTMSG_DESTROY, theirs);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  return true;
}

static bool sptg2(const Call& call) {
  Query graves = Own(call.tp, LOCATION_GRAVE).Where(step::Summonable(call));
  if (call.chkc) return graves.Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, graves);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = target, .count = 1});
  return true;
}

static void spop2(const Call& call) {
  Card monster = step::RelatedTarget(call);
  // Room is checked again here, since the zones may have filled after targeting.
  if (monster && step::HasRoom(call.tp)) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_HAND, EVENT_CHAIN_NEGATED).SetOperation(record).Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_CHAIN_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, kNegatedKinds)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(negated(TYPE_SPELL))
      .Does(action::DamageOpponent(1500))
      .Register();

  ForcedTrigger(c, kNegatedKinds)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(negated(TYPE_TRAP))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  ForcedTrigger(c, kNegatedKinds)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(negated(TYPE_MONSTER))
      .SetTarget(sptg2)
      .SetOperation(spop2)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24857466
