// If this card is destroyed by a card effect and sent to the Graveyard: during the next Standby
// Phase, Special Summon it, and when it is Special Summoned this way, destroy all other monsters on
// the field. If this card is destroyed by battle: you can Special Summon 1 "Fire King" monster from
// your Deck, except one of this name.
#include "families/fire_king.h"

namespace c23015896 {

constexpr Passcode id = 23015896;
constexpr ResetFlags kUntilStandby =
    RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_PLAYED;

// The mark lasts until the end of the next Standby Phase that is played, whether or not the card
// could return there; one that is skipped hands it on. Destroyed during a Standby Phase, the card
// waits out that phase and returns at the next one.
static void markop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsReason(REASON_DESTROY) || !c.IsReason(REASON_EFFECT)) return;
  const bool in_standby = Duel::IsPhase(PHASE_STANDBY);
  call.e.SetLabel(in_standby ? Duel::GetTurnCount() : 0);
  c.RegisterFlagEffect(id, kUntilStandby, {.reset_count = in_standby ? 2 : 1});
}

static bool spcon(const Call& call) {
  return call.e.GetLabelObject<Effect>().GetLabel() != Duel::GetTurnCount() &&
         call.Handler().HasFlagEffect(id);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  call.Handler().ResetFlagEffect(id);
  return true;
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) {
    Duel::SpecialSummon(c, call.tp, {.type = static_cast<SummonType>(1)});
  }
}

static bool descon(const Call& call) {
  return call.Handler().GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static Query others(const Call& call) { return Both(LOCATION_MZONE).Except(call.Handler()); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(others(call))));
  return true;
}

static void desop(const Call& call) {
  Duel::Destroy(Duel::GetMatchingGroup(others(call)), REASON_EFFECT);
}

static bool battlecon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE);
}

static Query fire_kings(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsSetCard(SET_FIRE_KING) && c.GetCode() != id;
  });
}

static void initial_effect(Card c) {
  Effect mark = Watcher(c, EVENT_TO_GRAVE)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                    .SetOperation(markop)
                    .Register();

  ForcedTrigger(c, LOCATION_GRAVE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetLabelObject(mark)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(battlecon)
      .Does(action::Summon(fire_kings))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FIRE_KING}};
}

}  // namespace c23015896
