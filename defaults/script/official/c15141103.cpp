// You can reveal this card in your hand: Normal Summon 1 Dark Tuner monster. If this card was
// Normal Summoned: you can Tribute it and 1 face-up non-Tuner monster of a lower Level you control,
// to Special Summon from your Extra Deck 1 Synchro monster whose Level is the difference, as a
// Synchro Summon; then you can destroy 1 card your opponent controls. The first once per turn by
// name, the second once per turn.
#include "card_script.h"

namespace c15141103 {

// One effect works from the hand and Normal Summons a Dark Tuner; the other works from the field
// and trades this card plus a lower-Level partner for a Synchro monster. The second looks ahead: a
// partner qualifies only if the Extra Deck holds a summonable Synchro of the exact Level
// difference, so the probe and the resolution share the same nested queries.
constexpr Passcode id = 15141103;
constexpr SummonOptions kSynchroSummon = {.type = SUMMON_TYPE_SYNCHRO};

static bool summonable(Card c) {
  return c.IsSetCard(SET_DARK_TUNER) && c.IsMonster() && c.IsSummonable();
}

static bool sumtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where(summonable);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Duel::SetOperationInfo(CATEGORY_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_MZONE));
  return true;
}

static void sumop(const Call& call) {
  step::NormalSummonOne(call.tp, Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where(summonable));
}

// The leaving group holds cards about to be Tributed, so the zones they vacate count as open. Pass
// an empty group once they have already left.
static Query synchros(const Call& call, Group leaving, int level) {
  Player tp = call.tp;
  return Own(tp, LOCATION_EXTRA)
      .Where([tp, leaving, level](Card sc) {
        return sc.IsSynchroMonster() && sc.IsLevel(level) &&
               Duel::GetLocationCountFromEx(tp, leaving, sc) > 0;
      })
      .Where(step::Summonable(call, kSynchroSummon));
}

static Query partners(const Call& call) {
  Card c = call.Handler();
  int level = c.GetLevel();
  return Own(call.tp, LOCATION_MZONE).Except(c).Where([call, c, level](Card p) {
    if (p.IsType(TYPE_TUNER) || !p.IsReleasableByEffect() || !p.IsFaceup() || !p.HasLevel())
      return false;
    // Keeps the difference at 1 or more. With this card at Level 7, a Level 6 partner leaves 1 and
    // passes, while a Level 7 partner is refused.
    if (p.GetLevel() > level - 1) return false;
    return Duel::IsExistingMatchingCard(
        synchros(call, Group::FromCards({c, p}), level - p.GetLevel()));
  });
}

static bool spcon(const Call& call) { return call.Handler().IsNormalSummoned(); }

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    // If some card is required as Synchro Material, this summon cannot honour that, so the effect
    // is unavailable; resolution tests it again.
    return aux::GetMustBeMaterialGroup(call.tp, REASON_SYNCHRO).empty() &&
           c.IsReleasableByEffect() && Duel::IsExistingMatchingCard(partners(call));
  }
  // Two Tributes are declared but only this card is named, since the partner is not chosen until
  // resolution.
  Duel::SetOperationInfo(CATEGORY_RELEASE,
                         {.cards = Group::FromCards({c}), .count = 2, .param = LOCATION_MZONE});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void spop(const Call& call) {
  if (!aux::GetMustBeMaterialGroup(call.tp, REASON_SYNCHRO).empty()) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  int level = c.GetLevel();
  Card partner = step::SelectOne(call.tp, HINTMSG_RELEASE, partners(call));
  if (!partner) return;
  Duel::HintSelection(partner);
  // The difference is taken before the Tribute, while both cards still have their field Levels: 7
  // with a Level 3 partner looks for a Level 4 Synchro.
  int wanted = level - partner.GetLevel();
  // Unless both cards were really Tributed, nothing is summoned.
  if (Duel::Release(Group::FromCards({c, partner}), REASON_EFFECT) != 2) return;
  Card synchro = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call, Group(), wanted));
  if (!synchro || Duel::SpecialSummon(synchro, call.tp, kSynchroSummon) == 0) return;
  // Marks the monster as properly summoned, which matters if it is later revived from the
  // Graveyard.
  synchro.CompleteProcedure();
  Query theirs = Opposing(call.tp, LOCATION_ONFIELD);
  if (!Duel::IsExistingMatchingCard(theirs) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2)))
    return;
  Card victim = step::SelectOne(call.tp, HINTMSG_DESTROY, theirs);
  Duel::HintSelection(victim);
  // Separates the destruction from the summon, so the two do not count as happening at the same
  // time.
  Duel::BreakEffect();
  Duel::Destroy(victim, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfReveal)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DARK_TUNER}};
}

}  // namespace c15141103
