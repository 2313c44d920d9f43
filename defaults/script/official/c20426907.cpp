// If a Level 4 or lower monster is Normal or Flip Summoned: negate its effects until the end of
// this turn. If a Level 5 or higher monster is Special Summoned: negate its effects until the end
// of this turn, and banish it when it leaves the field. A Normal Monster is affected only once this
// card's effects are applying. If no face-up Qli card of another name is on the field, send this
// card to the Graveyard.
#include "families/qli.h"

namespace c20426907 {

constexpr Passcode id = 20426907;

static bool applying(const Call& call) { return call.Handler().IsStatus(STATUS_EFFECT_ENABLED); }

// The summoned monsters are kept as the summon left them: one that an earlier link's cost moved on
// before this link was made, even to return to the field, is no longer the summoned monster.
static bool summoncon(const Call& call) {
  return step::KeepEventCards(call, [](Card) { return true; });
}

static bool summoned_tg(const Call& call) {
  Card tc = step::KeptEventCards(call, Group(call.eg.GetFirst())).GetFirst();
  if (call.IsProbe()) {
    return tc && tc.IsLevelBelow(4) && (applying(call) || !tc.IsType(TYPE_NORMAL));
  }
  Duel::SetTargetCard(tc);
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  return true;
}

static void summoned_op(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = Duel::GetFirstTarget();
  if (tc && tc.IsFaceup() && tc.IsRelateToEffect(call.e)) {
    step::NegateWithLinks(call.Handler(), tc, RESETS_STANDARD_PHASE_END);
  }
}

static Group special_targets(const Call& call) {
  bool enabled = applying(call);
  return step::KeptEventCards(call, call.eg).Filter([enabled](Card tc) {
    return tc.IsFaceup() && tc.IsLevelAbove(5) && (enabled || !tc.IsType(TYPE_NORMAL));
  });
}

static bool special_tg(const Call& call) {
  Group targets = special_targets(call);
  if (call.IsProbe()) return !targets.empty();
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(targets));
  return true;
}

static void special_op(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card c = call.Handler();
  for (Card tc : Duel::GetTargetCards(call.e)) {
    if (!tc.IsFaceup()) continue;
    step::NegateWithLinks(c, tc, RESETS_STANDARD_PHASE_END);
    step::Give(c, tc, EFFECT_LEAVE_FIELD_REDIRECT, LOCATION_REMOVED, RESET_EVENT | RESETS_REDIRECT,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static bool tgcon(Effect e) {
  Card c = e.GetHandler();
  Query others = Places(c.GetControler(), LOCATION_ONFIELD, LOCATION_ONFIELD).Where([](Card other) {
    return other.IsFaceup() && qli::Is(other) && !other.IsCode(id);
  });
  return !Duel::IsExistingMatchingCard(others);
}

static void initial_effect(Card c) {
  Duel::EnableGlobalFlag(GLOBALFLAG_SELF_TOGRAVE);

  Activation(c).Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCondition(summoncon)
      .SetTarget(summoned_tg)
      .SetOperation(summoned_op)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS});

  ForcedTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetCondition(summoncon)
      .SetTarget(special_tg)
      .SetOperation(special_op)
      .Register();

  SingleEffect(c, EFFECT_SELF_TOGRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .WhileIn(LOCATION_SZONE)
      .SetCondition(tgcon)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_QLI}};
}

}  // namespace c20426907
