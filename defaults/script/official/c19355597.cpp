// 3 Gem-Knight monsters. Must be Fusion Summoned from the Extra Deck. You can Special Summon this
// card's name only once per turn. Once per turn: you can send 1 face-up Gem-Knight monster you
// control to the Graveyard; Special Summon 1 Gem-Knight Fusion monster from your Extra Deck,
// ignoring its summoning conditions.
#include "families/gem.h"

namespace c19355597 {

constexpr Passcode id = 19355597;
constexpr SummonOptions kIgnoring = {.ignore_conditions = true};

// The player's Gem-Knight Fusion monsters that would find a zone once `leaving` has left.
static Query fusions(Player tp, Card leaving) {
  return Own(tp, LOCATION_EXTRA).Where([tp, leaving](Card f) {
    return gem::IsGemKnight(f) && f.IsType(TYPE_FUSION) &&
           Duel::GetLocationCountFromEx(tp, leaving ? Group(leaving) : Group(), f) > 0;
  });
}

static Query senders(const Call& call, bool summonable) {
  Player tp = call.tp;
  Filter can_summon = summonable ? step::Summonable(call, kIgnoring) : Filter();
  return Own(tp, LOCATION_MZONE).Where([tp, can_summon](Card m) {
    if (!m.IsFaceup() || !gem::IsGemKnight(m)) return false;
    Query wanted = fusions(tp, m);
    if (can_summon) wanted = wanted.Where(can_summon);
    return Duel::IsExistingMatchingCard(wanted);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(senders(call, true));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, senders(call, false));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Card fusion = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                                fusions(call.tp, {}).Where(step::Summonable(call, kIgnoring)));
  if (fusion) Duel::SpecialSummon(fusion, call.tp, kIgnoring);
}

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_GEM_KNIGHT), 3, {.substitutes = false});

  gem::AddFusionOnlyRule(c);

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_GEM_KNIGHT},
          .material_setcode = {SET_GEM, SET_GEM_KNIGHT}};
}

}  // namespace c19355597
