// 1 DARK Tuner + 1 or more non-Tuners. If Synchro Summoned: you can send 1 Blackwing monster from
// your Deck to the Graveyard, and if you do, this card's Level becomes that monster's. When this
// card destroys a monster by battle and sends it to the Graveyard: you can banish 1 Blackwing
// monster from your field or Graveyard; Special Summon the destroyed monster to your field in
// Defense Position. Each once per turn by name.
#include "families/blackwing.h"

namespace c10602628 {

constexpr Passcode id = 10602628;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Query sendable(Player tp) {
  return Own(tp, LOCATION_DECK).Where(blackwing::IsMonster).Where(&Card::IsAbleToGrave);
}

static bool tgcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

static bool tgtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, sendable(call.tp));
}

static void tgop(const Call& call) {
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, sendable(call.tp));
  if (Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) return;
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_CHANGE_LEVEL, sent.GetLevel(), RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static Query spcost_cards(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return blackwing::IsMonster(c) && c.IsFaceup() && Duel::GetMZoneCount(tp, c) > 0;
  });
}

// The monster destroyed is kept as the battle sent it to the Graveyard; one that has moved on from
// there since, by an earlier link's cost or by this one's, is no longer that monster.
static bool spcon(const Call& call) { return aux::bdgcon(call) && step::KeepBattleTarget(call); }

static bool sptg(const Call& call) {
  Card destroyed = step::KeptBattleTarget(call);
  if (call.IsProbe())
    return destroyed && destroyed.IsCanBeSpecialSummoned(call.e, call.tp, kInDefense);
  if (!destroyed) return true;
  destroyed.CreateEffectRelation(call.e);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, TheCards(destroyed));
}

static void spop(const Call& call) {
  Card destroyed = call.Handler().GetBattleTarget();
  if (destroyed && destroyed.IsRelateToEffect(call.e)) {
    Duel::SpecialSummon(destroyed, call.tp, kInDefense);
  }
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfAttribute(ATTRIBUTE_DARK)});
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(spcon)
      .SetCost(Cost::Banish(spcost_cards))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c10602628
