// Cannot be Normal Summoned or Set, and can only be Special Summoned by a card effect. Target 3 of
// your banished Fiends: Special Summon this card from your hand, then shuffle them into the Deck.
// If this card in your Monster Zone is destroyed by your opponent and sent to the Graveyard: at
// the End Phase of this turn, Special Summon it, then you can destroy cards your opponent controls
// up to the number of names among your face-up Spells and Traps. You can only use each effect once
// per turn.
#include "card_script.h"

namespace c14509651 {

constexpr Passcode id = 14509651;

static bool by_action(Effect, Effect summoner, Player, SummonType) {
  return summoner && summoner.IsHasType(EFFECT_TYPE_ACTIONS);
}

static bool qualifies(Card c) { return c.IsFaceup() && c.IsRace(RACE_FIEND) && c.IsAbleToDeck(); }
static Query fiends(const Call& call) { return Own(call.tp, LOCATION_REMOVED).Where(qualifies); }

static bool sptg(const Call& call) {
  if (call.chkc) return fiends(call).Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(fiends(call), 3) && step::CanSummonSelf(call);
  Group targets = step::Target(call.tp, HINTMSG_TODECK, fiends(call), 3, 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (step::SummonSelf(call) && !targets.empty()) {
    Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
  }
}

static bool revivetg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static bool faceup_spell_trap(Card c) { return c.IsFaceup() && c.IsSpellTrap(); }

static void reviveop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Group backrow = Duel::GetMatchingGroup(Own(call.tp, LOCATION_ONFIELD).Where(faceup_spell_trap));
  int names = backrow.GetClassCount(&Card::GetCode);
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  int count = Duel::GetMatchingGroupCount(theirs);
  if (count == 0 || names == 0 || !step::AskFollowUp(call.tp, aux::Stringid(id, 2))) return;
  Group picked = step::Select(call.tp, HINTMSG_DESTROY, theirs, 1, std::min(names, count));
  Duel::Destroy(picked, REASON_EFFECT);
}

static void watchop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsReason(REASON_DESTROY) || !c.IsPreviousLocation(LOCATION_MZONE) ||
      c.GetReasonPlayer() == call.tp) {
    return;
  }
  ForcedTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetReset(RESETS_STANDARD_PHASE_END)
      .SetTarget(revivetg)
      .SetOperation(reviveop)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableUnsummonable();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(by_action)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(watchop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14509651
