// At the start of the Damage Step, if your Wyrm monster battles an opponent's monster that was
// Special Summoned from the Extra Deck: you can destroy both this card and that monster. During the
// Main Phase (Quick Effect): you can Tribute 1 monster; Special Summon this card from your hand. If
// this card is sent to the Graveyard as Synchro Material: you can target 1 card on the field or in
// a Graveyard; banish it. You can use each of the last two effects of this card's name once per
// turn.
#include "families/swordsoul.h"

namespace c29884951 {

constexpr Passcode id = 29884951;

// Your battling monster first, then the opponent's.
static std::pair<Card, Card> battle_pair(Player tp) {
  Card a = Duel::GetAttacker(), b = Duel::GetAttackTarget();
  // The sides as the battle tells them: a monster that has moved on since no longer tells of
  // itself who controlled it.
  if (a && step::BattleSideOf(a) != tp) std::swap(a, b);
  return {a, b};
}

static bool destg(const Call& call) {
  auto [a, b] = battle_pair(call.tp);
  if (call.IsProbe()) {
    // Only while both are still in the battle: one that has moved on since is another card.
    return a && b && a.IsRelateToBattle() && b.IsRelateToBattle() && a.IsRace(RACE_WYRM) &&
           step::BattleSideOf(b) == call.Opponent() && b.IsSummonLocation(LOCATION_EXTRA);
  }
  Group both = Group(call.Handler());
  both.AddCard(b);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(both));
  return true;
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card attacker = Duel::GetAttacker();
  if (!attacker || attacker.IsStatus(STATUS_ATTACK_CANCELED)) return;
  auto [a, b] = battle_pair(call.tp);
  if (!a || !b || !a.IsRelateToBattle() || !b.IsRelateToBattle() ||
      !b.IsControler(call.Opponent())) {
    return;
  }
  Group both = Group(c);
  both.AddCard(b);
  Duel::Destroy(both, REASON_EFFECT);
}

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static bool spcost(const Call& call) {
  return aux::PayWithTributes(call, {.check = aux::ReleaseCheckMMZ(call.tp)});
}

// The Tribute leaves the zone.
static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_HAND});
  return true;
}

static Query banishable(const Call&) { return Both(LOCATION_ONFIELD | LOCATION_GRAVE); }

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_CONFIRM)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(step::SummonSelf)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::BanishTarget(banishable))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29884951
