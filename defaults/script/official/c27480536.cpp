// Once per turn: you can send 1 WATER Xyz Monster from your Extra Deck to the Graveyard, then
// target 1 Fish monster in your Graveyard whose Level equals that monster's Rank; Special Summon
// it. During your opponent's turn (Quick Effect): you can target 1 face-up WATER Xyz Monster you
// control; equip this card from your Graveyard to it. It gains 500 ATK. You can use each effect of
// this card's name once per turn.
#include "families/chronomaly.h"

namespace c27480536 {

constexpr Passcode id = 27480536;

// A Fish monster of the player's Graveyard of that Level, which can be summoned.
static Query revivable(const Call& call, int rank) {
  return Own(call.tp, LOCATION_GRAVE).Where([rank, summonable = step::Summonable(call)](Card c) {
    return c.IsRace(RACE_FISH) && c.IsLevel(rank) && summonable(c);
  });
}

static Query sendable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([call](Card c) {
    return chronomaly::IsWaterXyz(c) && c.IsAbleToGraveAsCost() &&
           Duel::IsExistingTarget(revivable(call, c.GetRank()));
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sendable(call));
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call));
  if (!sent) return false;
  call.e.SetLabel(sent.GetRank());
  Duel::SendtoGrave(sent, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  Query targets = revivable(call, call.e.GetLabel());
  if (call.chkc) return targets.Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp);
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, targets);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target, call.tp));
  return true;
}

static bool eqcon(const Call& call) { return Duel::IsTurnPlayer(call.Opponent()); }

static bool eqtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && chronomaly::IsWaterXyz(c);
  });
  if (call.IsProbe() && !call.chkc && Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return false;
  }
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_EQUIP, monsters);
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler(), call.tp));
  return true;
}

static bool only_that_one(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc || !Duel::Equip(call.tp, c, tc)) return;
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(tc)
      .SetValue(only_that_one)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(c);
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(500)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(c);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation([](const Call& call) { step::SummonTarget(call); })
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ARMORED_XYZ}};
}

}  // namespace c27480536
