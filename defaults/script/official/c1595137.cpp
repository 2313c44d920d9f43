// 29927283 + 1 Dinosaur monster. If this card is Special Summoned: you can add 1 GMX card from your
// Deck to your hand; once per turn. When a GMX card's effect excavates cards from your Deck: you
// can gain 1500 Life Points while this card is on the field, or Special Summon this card while it
// is in your Graveyard; each option once per turn.
#include "families/gmx.h"

namespace c1595137 {

constexpr Passcode id = 1595137;
constexpr Passcode kPartner = 29927283;
constexpr int kFieldOption = 1, kGraveOption = 2;
constexpr int kRecovered = 1500;

static bool excavated_by_gmx(const Call& call) {
  return call.ep == call.tp && (call.r & REASON_EFFECT) && Chain::IsSetcode(0, SET_GMX);
}

static bool field_option(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id) && call.Handler().IsLocation(LOCATION_MZONE);
}

static bool grave_option(const Call& call) {
  return !Duel::HasFlagEffect(call.tp, id + 1) && call.Handler().IsLocation(LOCATION_GRAVE) &&
         step::CanSummonSelf(call);
}

static bool answertg(const Call& call) {
  bool field = field_option(call);
  if (call.IsProbe()) return field || grave_option(call);
  if (field) {
    call.e.SetLabel(kFieldOption);
    call.e.SetCategory(CATEGORY_RECOVER);
    Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
    Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, kRecovered));
  } else {
    call.e.SetLabel(kGraveOption);
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::RegisterFlagEffect(call.tp, id + 1, RESET_PHASE | PHASE_END);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  }
  return true;
}

static void answerop(const Call& call) {
  if (call.e.GetLabel() == kFieldOption) {
    Duel::Recover(call.tp, kRecovered, REASON_EFFECT);
  } else {
    step::SummonSelf(call);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {kPartner, material::OfRace(RACE_DINOSAUR)});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, gmx::Is)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE | LOCATION_GRAVE, gmx::kExcavated)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(excavated_by_gmx)
      .SetTarget(answertg)
      .SetOperation(answerop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kPartner},
          .listed_series = {SET_GMX}};
}

}  // namespace c1595137
