// Can only be Ritual Summoned from the hand, by Tributing exactly 3 monsters you control with
// different Types. During Main Phase 1 (Quick Effect): you can discard this card and 1 Nekroz
// Spell; your opponent cannot Special Summon from the Extra Deck for the rest of this Main Phase 1.
// If this card is Ritual Summoned: you can banish every other card on the field and in the
// Graveyards; you cannot Normal Summon, Set or Special Summon for the rest of the turn, and you can
// use this only if this card was the only monster you summoned this turn.
#include "families/nekroz.h"

namespace c21105106 {

constexpr Passcode id = 21105106;

static bool spcondition(Effect e, Effect, Player, SummonType type) {
  return e.GetHandler().IsLocation(LOCATION_HAND) &&
         (type & SUMMON_TYPE_RITUAL) == SUMMON_TYPE_RITUAL;
}

static bool own(Card c, Player tp) { return c.IsLocation(LOCATION_MZONE) && c.IsControler(tp); }

static Verdict custom_check(Effect, Player tp, const Group& g, Card) {
  int distinct = g.GetClassCount(&Card::GetRace);
  bool all_own = g.FilterCount([tp](Card c) { return own(c, tp); }) == g.size();
  bool shared = distinct != g.size();
  return Verdict(g.size() == 3 && !shared && all_own, g.size() > 3 || shared || !all_own);
}

static bool lockcon(const Call&) { return Duel::IsPhase(PHASE_MAIN1); }

static Query discarded(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) {
    return nekroz::Is(c) && c.IsSpell() && c.IsDiscardable();
  });
}

static bool lockcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsDiscardable() && Duel::IsExistingMatchingCard(discarded(call.tp));
  Card spell = step::SelectOne(call.tp, HINTMSG_DISCARD, discarded(call.tp));
  Duel::SendtoGrave(spell + c, REASON_DISCARD | REASON_COST);
  return true;
}

static bool extra_deck(Effect, Card c) { return c.IsLocation(LOCATION_EXTRA); }

static void lockop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::Opponent)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetTarget(extra_deck)
      .SetReset(RESET_PHASE | PHASE_MAIN1)
      .RegisterFor(call.tp);
}

static bool rmcon(const Call& call) { return call.Handler().IsRitualSummoned(); }

static bool rmcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetActivityCount(call.tp, ACTIVITY_NORMALSUMMON) == 0 &&
           Duel::GetActivityCount(call.tp, ACTIVITY_SPSUMMON) == 1;
  }
  Card c = call.Handler();
  Effect lock = PlayerEffect(c, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
                    .AddProperty(EFFECT_FLAG_OATH)
                    .SetReset(RESET_PHASE | PHASE_END);
  lock.RegisterFor(call.tp);
  aux::addTempLizardCheck(c, call.tp);
  lock.Clone().SetCode(EFFECT_CANNOT_SUMMON).RegisterFor(call.tp);
  lock.Clone().SetCode(EFFECT_CANNOT_MSET).RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1));
  return true;
}

static Query banished(Card self) {
  return Both(LOCATION_ONFIELD | LOCATION_GRAVE)
      .Where([](Card c) {
        return c.IsAbleToRemove() &&
               (c.IsLocation(LOCATION_SZONE) || aux::SpElimFilter(c, {.field_anyway = true}));
      })
      .Except(self);
}

static bool rmtg(const Call& call) {
  Query cards = banished(call.Handler());
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(Duel::GetMatchingGroup(cards)));
  return true;
}

static void rmop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(banished(call.Handler()));
  if (!cards.empty()) Duel::Remove(cards, POS_FACEUP, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(spcondition)
      .Register();

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(lockcon)
      .SetCost(lockcost)
      .SetOperation(lockop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition(rmcon)
      .SetCost(rmcost)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_NEKROZ},
          .mat_filter = [](Card c) { return c.IsOnField(); },
          // Of a card, the check reads its Type, besides where it lies and who controls it.
          .ritual_custom_check = Ritual::Reading(&Card::GetRace, custom_check)};
}

}  // namespace c21105106
