// Cannot be Special Summoned except by a card effect that ignores the summoning conditions. Once
// per turn, when a card on the field is destroyed by a card effect: you can banish 1 LIGHT and 1
// DARK monster from your field or Graveyard; Special Summon this card from your hand or Graveyard,
// ignoring its summoning conditions. If this card is Special Summoned: you can target 1 card on
// your opponent's field and 2 cards in your opponent's Graveyard; banish them.
#include "card_script.h"

namespace c24226942 {

// Summons itself from the hand or Graveyard by banishing a LIGHT and DARK pair, then banishes
// three opposing cards. The first effect runs spcon, spcost, sptg and spop; its successful summon
// raises the event that the second effect, rmtg and rmop, waits for. Both selections use a Pick
// whose check returns a Verdict: whether the group is complete, and whether it is already beyond
// saving.
constexpr Passcode id = 24226942;
constexpr SummonOptions kIgnoring = {.ignore_conditions = true, .ignore_revive_limit = true};

// The reason is a set of bits, so a destruction by battle alone fails here, while a card effect
// passes whatever other bits are set.
static bool destroyed(Card c) {
  return c.IsPreviousLocation(LOCATION_ONFIELD) && (c.GetReason() & REASON_EFFECT) != REASON_NONE;
}

static bool spcon(const Call& call) { return call.eg.IsExists(destroyed); }

static Group banished(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsMonster() && (c.IsAttribute(ATTRIBUTE_LIGHT) || c.IsAttribute(ATTRIBUTE_DARK)) &&
           !c.IsCode(id) && aux::SpElimFilter(c, {.faceup = true}) && c.IsAbleToRemoveAsCost();
  }));
}

// Each LIGHT card is tried in turn as the LIGHT half, and exactly one DARK card must remain beside
// it. Two LIGHT cards fail with 0, but a LIGHT card with one that is both attributes passes. The
// room check counts the zone that the banished cards would free, so a full field can still pay.
static Pick pair(Player tp) {
  GroupCheck room = aux::ChkfMMZ(tp, 1);
  auto check = [room](const Group& g) {
    Verdict zones = room(g);
    bool matched = false;
    for (Card light : g) {
      if (!light.IsAttribute(ATTRIBUTE_LIGHT)) continue;
      Group others = g - light;
      if (others.FilterCount([](Card c) { return c.IsAttribute(ATTRIBUTE_DARK); }) == 1) {
        matched = true;
      }
    }
    return Verdict(zones.ok && matched, zones.hopeless);
  };
  return {.min = 2, .check = check, .hint = HINTMSG_REMOVE};
}

static bool spcost(const Call& call) {
  Group pool = banished(call);
  if (call.IsProbe()) return aux::CanSelectGroup(pool, pair(call.tp));
  Duel::Remove(aux::SelectUnselectGroup(call.tp, pool, pair(call.tp)), POS_FACEUP, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    // A copy already in the Graveyard qualifies only if it was not among the cards just destroyed.
    // Zone space is not tested here, because pair covers it when the cost is chosen.
    return c.IsCanBeSpecialSummoned(call.e, call.tp, kIgnoring) &&
           (c.IsLocation(LOCATION_HAND) ||
            (c.IsLocation(LOCATION_GRAVE) && !call.eg.IsContains(c)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = c, .count = 1, .player = call.tp, .param = c.GetLocation()});
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  // Completing the procedure marks the card as properly summoned, which the revive limit demands
  // before other effects may bring it back later.
  if (c && Duel::SpecialSummon(c, call.tp, kIgnoring) > 0) c.CompleteProcedure();
}

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(
      Opposing(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where([e = call.e](Card c) {
        return c.IsAbleToRemove() && c.IsCanBeEffectTarget(e);
      }));
}

static Pick spread() {
  auto check = [](const Group& g) {
    int field = g.FilterCount(&Card::IsOnField);
    int grave = g.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); });
    // Counts only grow as cards are added, so going over is final: 1 field and 1 Graveyard card is
    // unfinished, while 2 field cards can never become valid.
    return Verdict(field == 1 && grave == 2, field > 1 || grave > 2);
  };
  return {.min = 3, .check = check, .hint = HINTMSG_REMOVE};
}

static bool rmtg(const Call& call) {
  // The three targets are valid only as a set, so no single card is accepted as a replacement
  // target.
  if (call.chkc) return false;
  Group pool = candidates(call);
  if (call.IsProbe()) return aux::CanSelectGroup(pool, spread());
  Group targets = aux::SelectUnselectGroup(call.tp, pool, spread());
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(targets));
  return true;
}

static void rmop(const Call& call) { step::BanishTargets(call); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  // The value refuses every Special Summon; spop gets past it because kIgnoring skips the
  // conditions.
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c24226942
