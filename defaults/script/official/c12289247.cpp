// Pendulum Effect: once per turn: you can destroy this card, and if you do, place 1 card 20409757
// from your hand or Deck in your Pendulum Zone, or Special Summon it.
// Monster Effect: if a card you control is destroyed by battle or card effect: you can Special
// Summon this card from your hand, then you can Special Summon 1 monster from your hand. You can
// banish this card you control and 4 Dragon monsters from your hand, field or Graveyard, 1 each
// Pendulum Dragon, Xyz Dragon, Synchro Dragon and Fusion Dragon; Special Summon 1 CARD_ZARC from
// your Extra Deck. (This is treated as a Fusion Summon.)
#include "families/supreme_king.h"

namespace c12289247 {

// Registers three independent effects, for the Pendulum Zone, hand and Monster Zone. Their targets
// only probe and declare, while the operations choose cards at resolution. The queries are built
// by shared functions and run again at that point, so a choice reflects the hand, Deck and zones
// as they then stand. For the Fusion Summon, the cost does the real testing, because the banished
// cards decide whether a zone is open.
constexpr Passcode id = 12289247;
constexpr Passcode kFetched = 20409757;

// A copy qualifies by either route. With no free Monster Zone, one that is not forbidden still
// counts because it can be placed; a forbidden one needs both room and a legal summon.
static Query fetchable(const Call& call) {
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([room, summonable = step::Summonable(call)](Card c) {
        return c.IsCode(kFetched) && (!c.IsForbidden() || (room && summonable(c)));
      });
}

// No free Pendulum Zone is asked for, since pzop destroys this card first and so vacates the one
// it occupies.
static bool pztg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fetchable(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = call.Handler(), .count = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void pzop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Destroy(c, REASON_EFFECT) == 0) return;
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 6), fetchable(call));
  if (!card) return;
  // Placing is always index 0, and summoning is added only when possible, so a nonzero answer can
  // only mean the summon.
  std::vector<StringId> options = {aux::Stringid(id, 1)};
  if (step::HasRoom(call.tp) && step::Summonable(call)(card))
    options.push_back(aux::Stringid(id, 2));
  if (Duel::SelectOption(call.tp, options) == 0) {
    Duel::MoveToField(card, call.tp, {.location = LOCATION_PZONE});
  } else {
    Duel::SpecialSummon(card, call.tp);
  }
}

// Looks at who controlled the card and where it was before it was destroyed. Cards destroyed in
// the hand, or for a reason other than battle or effect, do not count.
static bool lost_card(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousControler(tp) &&
           c.IsPreviousLocation(LOCATION_ONFIELD);
  });
}

static bool hsptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void hspop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Query hand = Own(call.tp, LOCATION_HAND).Where(step::Summonable(call));
  // Room is checked after this card has landed: with one free zone at the start, it takes that
  // zone and no second summon is offered.
  if (!step::HasRoom(call.tp)) return;
  Card next = step::OfferFollowUp(call.tp, aux::Stringid(id, 4), HINTMSG_SPSUMMON, hand);
  if (next) Duel::SpecialSummon(next, call.tp);
}

// ---- The summon of CARD_ZARC

static bool in_pool(Card c) {
  return c.IsMonster() && supreme_king::IsDragonKind(c) && c.IsAbleToRemoveAsCost() &&
         (!c.IsLocation(LOCATION_MZONE) || c.IsFaceup()) &&
         (c.IsLocation(LOCATION_HAND) ||
          aux::SpElimFilter(c, {.faceup = true, .field_anyway = true}));
}

// This card is kept out because zarccost adds it separately; it must not also fill one of the four
// kinds.
static Query pool(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE)
      .Where(in_pool)
      .Except(call.Handler());
}

// The leaving group is treated as already gone when Extra Deck zones are counted, so a full field
// can still pass if the banished cards open a zone.
static Query zarcs(const Call& call, const Group& leaving) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp, leaving](Card c) {
    return c.IsCode(CARD_ZARC) && c.IsCanBeSpecialSummoned(e, tp, {.type = SUMMON_TYPE_FUSION}) &&
           c.CheckFusionMaterial() && Duel::GetLocationCountFromEx(tp, leaving, c) > 0;
  });
}

static Pick four_kinds(const Call& call) {
  // Each card must be matched to a different kind. Two monsters that are both only Fusion Dragons
  // fail at size 2, and the second verdict value drops that branch, as adding cards cannot mend
  // it.
  GroupCheck kinds = [](const Group& g) {
    bool ok = g.CheckDifferentPropertyBinary(aux::PropertyTableFilter(supreme_king::DragonKinds()));
    return Verdict(ok, !ok);
  };
  return {.min = 4,
          .max = 4,
          .check =
              [kinds, call](const Group& g) {
                if (!kinds(g)) return Verdict(false, true);
                if (g.size() < 4) return Verdict(false);
                // This card leaves with the four, so its own zone counts as freed too.
                Group leaving = g + Group(call.Handler());
                return Verdict(Duel::IsExistingMatchingCard(zarcs(call, leaving)));
              },
          .viable = kinds,
          .hint = HINTMSG_REMOVE};
}

static bool zarccost(const Call& call) {
  Group candidates = Duel::GetMatchingGroup(pool(call));
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemoveAsCost() &&
           aux::CanSelectGroup(candidates, four_kinds(call));
  }
  Group banished = aux::SelectUnselectGroup(call.tp, candidates, four_kinds(call));
  // Joined after the selection, so all 5 cards are banished in a single move.
  banished.AddCard(call.Handler());
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

static bool zarctg(const Call& call) {
  // Nothing is left to test here: zarccost accepts only sets that leave a summonable CARD_ZARC.
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void zarcop(const Call& call) {
  // The cost has already been paid, so no cards are still due to leave and the group is empty.
  Card zarc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, zarcs(call, {}));
  if (zarc && Duel::SpecialSummon(zarc, call.tp, {.type = SUMMON_TYPE_FUSION}) > 0) {
    // Marks the summon as a proper one, so that the monster can later be revived; done only if it
    // succeeded.
    zarc.CompleteProcedure();
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(pztg)
      .SetOperation(pzop)
      .Register();

  // Destruction by battle happens in the Damage Step, so the trigger needs the flag that permits
  // activation there.
  OptionalTrigger(c, LOCATION_HAND, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(lost_card)
      .SetTarget(hsptg)
      .SetOperation(hspop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 5))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_FUSION_SUMMON)
      .SetCost(zarccost)
      .SetTarget(zarctg)
      .SetOperation(zarcop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ZARC, kFetched},
          .listed_series = {SET_PENDULUM_DRAGON, SET_XYZ_DRAGON, SET_SYNCHRO_DRAGON,
                            SET_FUSION_DRAGON}};
}

}  // namespace c12289247
