// Cannot be Special Summoned. If a CARD_RA you control is sent from the field to your Graveyard:
// you Special Summon this card from your Graveyard. Unaffected by other cards' effects. You can pay
// 1000 Life Points; send 1 monster on the field to the Graveyard. During the End Phase: send this
// card to the Graveyard, then Special Summon 1 10000080 from your hand, Deck or Graveyard, ignoring
// its Summoning conditions.
#include "card_script.h"

namespace c10000090 {

// Registers a monster that moves between Graveyard and field. A forced trigger in the Graveyard
// summons it when spcon accepts the event group; once on the field it shrugs off foreign effects,
// offers a paid removal, and at the End Phase trades itself for kSphere. Target functions answer a
// probe first and declare the expected operation on the real call, while the operations look up
// their cards again at resolution.
constexpr Passcode id = 10000090;
constexpr Passcode kSphere = 10000080;

// If this card was sent in the same event as CARD_RA, the trigger stays silent. Otherwise a single
// card in the group must pass all three tests, so a CARD_RA discarded from the hand does not
// count.
static bool spcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([&](Card c) {
    return c.IsCode(CARD_RA) && c.IsControler(call.tp) && c.IsPreviousLocation(LOCATION_ONFIELD);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  // The limit refuses every effect, so nothing can be chained to this summon.
  Duel::SetChainLimit(aux::FALSE);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummon(c, call.tp,
                               {.ignore_conditions = true, .ignore_revive_limit = true}) > 0) {
    // Only a summon that succeeded may mark the card as properly summoned.
    c.CompleteProcedure();
  }
}

// Effects owned by this card still apply to it; without that, cycleop could not send it to the
// Graveyard.
static bool immval(Effect e, Effect other) { return other.GetOwner() != e.GetOwner(); }

static Query sendable() { return Both(LOCATION_MZONE).Where(&Card::IsAbleToGrave); }

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable());
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_ALL, LOCATION_MZONE));
  return true;
}

static void tgop(const Call& call) {
  Group picked = step::Select(call.tp, HINTMSG_TOGRAVE, sendable());
  if (picked.empty()) return;
  Duel::HintSelection(picked);
  Duel::SendtoGrave(picked, REASON_EFFECT);
}

static bool cycletg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void cycleop(const Call& call) {
  Card c = step::RelatedSelf(call);
  // Sending comes first because it frees a zone: with five monsters including this one, the count
  // below would be 0 before and is 1 after. A card redirected elsewhere ends the effect here.
  if (!c || Duel::SendtoGrave(c, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_GRAVE)) return;
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 0) return;
  Query spheres = Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)
                      .Where([e = call.e, tp = call.tp](Card s) {
                        return s.IsCode(kSphere) &&
                               s.IsCanBeSpecialSummoned(e, tp, {.ignore_conditions = true});
                      });
  Group picked = step::Select(call.tp, HINTMSG_SPSUMMON, spheres);
  if (!picked.empty()) Duel::SpecialSummon(picked, call.tp, {.ignore_conditions = true});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();

  ForcedTrigger(c, LOCATION_GRAVE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immval).Register();

  // No count limit is set, so this can be used repeatedly in one turn while the cost can be paid.
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCost(Cost::PayLP(1000))
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetTarget(cycletg)
      .SetOperation(cycleop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RA, kSphere}};
}

}  // namespace c10000090
