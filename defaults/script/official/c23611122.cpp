// When this card is activated: you can discard 1 card, and if you do, Set 1 Continuous Trap Monster
// card from your Deck or Graveyard. You can activate only 1 card of this name per turn. Once per
// turn, if a card you control is destroyed by battle or a card effect: you can target 1 of those
// cards; while this card is still on the field, add 1 card of the same name from your Deck to your
// hand.
#include "card_script.h"

namespace c23611122 {

constexpr Passcode id = 23611122;

static Query searchable(Player tp, Card c) {
  return Own(tp, LOCATION_DECK).Where([code = c.GetCode()](Card d) {
    return d.IsCode(code) && d.IsAbleToHand();
  });
}

static bool candidate(Card c, Effect e, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         c.IsCanBeEffectTarget(e) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         Duel::IsExistingMatchingCard(searchable(tp, c));
}

static bool settable(Card c) { return c.IsContinuousTrap() && c.IsTrapMonster() && c.IsSSetable(); }

static bool discardable(Card c) { return c.IsDiscardable(REASON_EFFECT); }

static void activate(const Call& call) {
  Player tp = call.tp;
  if (!Duel::IsExistingMatchingCard(Own(tp, LOCATION_HAND).Where(discardable))) return;
  Query traps = Own(tp, LOCATION_DECK | LOCATION_GRAVE).Where(aux::NecroValleyFilter(settable));
  if (!Duel::IsExistingMatchingCard(traps)) return;
  if (!Duel::SelectYesNo(tp, aux::Stringid(id, 2))) return;
  if (Duel::DiscardHand(tp, discardable, 1, 1, REASON_DISCARD | REASON_EFFECT) == 0) return;
  Group trap = step::Select(tp, HINTMSG_SET, traps.Except(Duel::GetOperatedGroup()));
  if (!trap.empty()) Duel::SSet(tp, trap);
}

// A member that has moved since it was destroyed, even to come back, is a new card: only those
// whose field id is still the one kept beside the pool count.
static Group candidates(const Call& call) {
  Group pool = call.e.GetLabelObject<Group>();
  std::vector<int> ids = call.e.GetLabels();
  return pool.Filter([e = call.e, tp = call.tp, ids](Card c) {
    return candidate(c, e, tp) && std::ranges::find(ids, c.GetRealFieldID()) != ids.end();
  });
}

static bool thtg(const Call& call) {
  Group choices = candidates(call);
  if (call.chkc) return choices.IsContains(call.chkc) && candidate(call.chkc, call.e, call.tp);
  if (call.IsProbe()) return !choices.empty();
  Group chosen = choices;
  if (choices.size() > 1) chosen = step::Select(call.tp, HINTMSG_TARGET, choices);
  Duel::SetTargetCard(chosen);
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  step::AddToHand(call.tp, searchable(call.tp, tc));
}

static void regop(const Call& call) {
  Group destroyed =
      call.eg.Filter([e = call.e, tp = call.tp](Card c) { return candidate(c, e, tp); });
  if (destroyed.empty()) return;
  for (Card c : destroyed) c.RegisterFlagEffect(id, RESET_CHAIN);
  Effect search = call.e.GetLabelObject<Effect>();
  Group pool = search.GetLabelObject<Group>();
  std::vector<int> ids = search.GetLabels();
  if (Duel::GetCurrentChain() == 0) {
    pool.Clear();
    ids.clear();
  }
  pool.Merge(destroyed);
  pool.Remove([](Card c) { return !c.HasFlagEffect(id); });
  for (Card c : destroyed) ids.push_back(c.GetRealFieldID());
  search.SetLabelObject(pool).SetLabels(ids);
  Duel::RaiseSingleEvent(call.Handler(), {.code = EVENT_CUSTOM + id,
                                          .eg = call.Handler(),
                                          .ep = call.tp,
                                          .ev = 0,
                                          .re = call.e,
                                          .r = REASON_NONE,
                                          .rp = call.tp});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();
  Effect search =
      OptionalTrigger(c, EVENT_CUSTOM + id)
          .WhileIn(LOCATION_SZONE)
          .SetDescription(aux::Stringid(id, 1))
          .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
          .AddProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
          .SetCountLimit(1, {id, 1})
          .SetLabelObject(Group())
          .SetTarget(thtg)
          .SetOperation(thop);
  search.Register();
  Watcher(c, LOCATION_SZONE, EVENT_DESTROYED)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(search)
      .SetOperation(regop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23611122
