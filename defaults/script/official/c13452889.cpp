// 2+ Cyberse monsters. If this card destroys an opponent's monster by battle and sends it to the
// Graveyard: Tribute 1 monster this card points to; Special Summon the destroyed monster to a zone
// this card points to, on your field or, if you wish or must, your opponent's. If it goes to your
// opponent's field, this card can make a second attack this Battle Phase.
#include "card_script.h"

namespace c13452889 {

constexpr Passcode id = 13452889;

// The zones of that player's side that this card points to, seen from that player.
static Zones pointed_on(Card link, Player side) {
  return link.GetLinkedZone(side) & (ZONES_MMZ | ZONES_EMZ);
}

// Its zone can take the destroyed monster once it is Tributed, or the opponent has a free zone
// that this card points to.
static Filter freed_or_free(Card link, Player tp) {
  return [link, tp](Card c) {
    if (!link.GetLinkedGroup().IsContains(c)) return false;
    Zones own_zone = Zones{1} << c.GetSequence();
    if (c.IsInMainMZone() && Duel::GetMZoneCount(c.GetControler(), c, {.zones = own_zone}) > 0) {
      return true;
    }
    return Duel::GetLocationCount(tp.Opponent(), LOCATION_MZONE,
                                  {.user = tp, .zones = pointed_on(link, tp.Opponent())}) > 0;
  };
}

static bool spcost(const Call& call) {
  TributeOptions tributes = {.filter = freed_or_free(call.Handler(), call.tp)};
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes);
  Group chosen = Duel::SelectReleaseGroupCost(call.tp, tributes);
  Duel::Release(chosen, REASON_COST);
  return true;
}

static SummonOptions own_side(Card link, Player tp) { return {.zones = pointed_on(link, tp)}; }

static SummonOptions their_side(Card link, Player tp) {
  return {.to = tp.Opponent(), .zones = pointed_on(link, tp.Opponent())};
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  Card tc = c.GetBattleTarget();
  if (call.IsProbe()) {
    // One that an earlier link's cost moved on from the Graveyard is no longer the monster
    // destroyed.
    if (c.GetLinkedZone() == 0 || !tc || !tc.IsLocation(LOCATION_GRAVE) ||
        !tc.IsReason(REASON_BATTLE)) {
      return false;
    }
    // The Tribute frees a zone on this side, so only the permission is asked here.
    return (pointed_on(c, call.tp) != 0 && tc.IsCanBeSpecialSummoned(call.e, call.tp)) ||
           tc.IsCanBeSpecialSummoned(call.e, call.tp, their_side(c, call.tp));
  }
  Duel::SetTargetCard(tc);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(tc));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  if (c.GetLinkedZone() == 0 || !tc || !tc.IsRelateToEffect(call.e)) return;
  SummonOptions own = own_side(c, call.tp), theirs = their_side(c, call.tp);
  bool to_own = tc.IsCanBeSpecialSummoned(call.e, call.tp, own);
  bool to_theirs = tc.IsCanBeSpecialSummoned(call.e, call.tp, theirs);
  if (to_own && (!to_theirs || Duel::SelectYesNo(call.tp, aux::Stringid(id, 1)))) {
    Duel::SpecialSummon(tc, call.tp, own);
    return;
  }
  if (Duel::SpecialSummon(tc, call.tp, theirs) == 0 || !c.IsRelateToBattle()) return;
  SingleEffect(c, EFFECT_EXTRA_ATTACK)
      .SetDescription(aux::SystemString(3201))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_CYBERSE), .min = 2});

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(aux::bdogcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13452889
