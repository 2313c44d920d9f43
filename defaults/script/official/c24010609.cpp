// You can target 1 other card you control; send it to the Graveyard, and for the rest of this turn
// your opponent cannot respond to the activation of your Spell Cards. During the End Phase: you can
// Set Sky Striker Spells with different names from your Graveyard, up to the number of Sky Striker
// Spells you activated this turn while this card was face-up; banish them when they leave the
// field. You can use each effect of this card once per turn.
#include "families/sky_striker.h"

namespace c24010609 {

// Two player effects rest on state kept in flags. The ignition effect sends its target away, then
// registers a turn-long chain watcher and marks the player with kLock. Two silent watchers keep a
// running count in the label of a flag on the card itself, up on activation and down on negation.
// The End Phase trigger reads that count twice, once to see whether it may start and again on
// resolving, as the cap on how many cards to pick.
constexpr Passcode id = 24010609;
constexpr Passcode kLock = id + 1;

// True while the player does not yet carry the kLock flag, which graveop sets. The flag sits on
// the player, so it also closes the effect for other copies, which a plain count limit of 1 does
// not cover.
static bool locked(const Call& call) { return !Duel::HasFlagEffect(call.tp, kLock); }

static bool gravetg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOGRAVE, HINTMSG_TOGRAVE,
                                Own(call.tp, LOCATION_ONFIELD).Except(call.Handler()));
}

static void only_own_answers(const Call& call) {
  if (!call.re.IsHasType(EFFECT_TYPE_ACTIVATE) || !call.re.IsSpellEffect()) return;
  Duel::SetChainLimit([](Effect, Player responding, Player tp) { return responding == tp; });
}

// The lock does not depend on the send: a target that is no longer related is skipped and the rest
// still runs. The flag test keeps a second watcher from being registered in the same turn.
static void graveop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoGrave(tc, REASON_EFFECT);
  if (Duel::HasFlagEffect(call.tp, kLock)) return;
  DuelWatcher(call.Handler(), EVENT_CHAINING)
      .SetOperation(only_own_answers)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  Duel::RegisterFlagEffect(call.tp, kLock, RESET_PHASE | PHASE_END);
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return sky_striker::Is(c) && c.IsSpell() && c.IsSSetable();
  });
}

static int tally(Card c) { return c.GetFlagEffectLabel(id).value_or(0); }

static bool settg(const Call& call) {
  if (call.IsProbe()) {
    return tally(call.Handler()) > 0 && Duel::IsExistingMatchingCard(settable(call));
  }
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Group pool = Duel::GetMatchingGroup(step::GraveGuarded(call, settable(call)));
  int n = tally(c);
  int free = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  // Names must all differ, and at most one Field Spell may be picked, as it takes the Field Zone
  // and uses none of the free Spell & Trap Zones.
  auto fits = [free](const Group& g) {
    int fields = g.FilterCount([](Card t) { return t.IsType(TYPE_FIELD); });
    return g.GetClassCount(&Card::GetCode) == static_cast<int>(g.size()) && fields <= 1 &&
           static_cast<int>(g.size()) - fields <= free;
  };
  // The extra 1 leaves room for a Field Spell. With n = 4 and free = 2 the cap is 3: two others
  // plus a Field Spell fit, but three others do not. Adding cards never mends a group that fails,
  // so failure is also passed as the second verdict.
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool,
      {.min = 1,
       .max = std::min(n, free + 1),
       .check = [fits](const Group& g) { return Verdict(fits(g), !fits(g)); },
       .viable = [fits](const Group& g) { return Verdict(fits(g)); },
       .hint = HINTMSG_SET});
  if (picked.empty() || Duel::SSet(call.tp, picked) == 0) return;
  for (Card set : picked) {
    step::Give(c, set, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED, RESET_EVENT | RESETS_REDIRECT,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

// Both watchers share this test, so a negation takes back only what an activation could have
// added.
static bool counted(const Call& call) {
  Effect re = call.re;
  return re && sky_striker::Is(re.GetHandler()) && re.IsSpellEffect() &&
         call.rp == call.Handler().GetControler() && re.IsHasType(EFFECT_TYPE_ACTIVATE);
}

static void tally_up(const Call& call) {
  if (!counted(call)) return;
  Card c = call.Handler();
  // The first activation creates the flag with label 1; later ones raise it. Three activations
  // with one negated leave 2.
  if (c.HasFlagEffect(id)) {
    c.SetFlagEffectLabel(id, tally(c) + 1);
  } else {
    c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = 1});
  }
}

static void tally_down(const Call& call) {
  if (!counted(call)) return;
  Card c = call.Handler();
  if (c.HasFlagEffect(id) && tally(c) > 0) c.SetFlagEffectLabel(id, tally(c) - 1);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(locked)
      .SetTarget(gravetg)
      .SetOperation(graveop)
      .Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_PHASE | PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LEAVE_GRAVE | CATEGORY_SET)
      .SetCountLimit(1)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(tally_up)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_NEGATED)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(tally_down)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SKY_STRIKER}};
}

}  // namespace c24010609
