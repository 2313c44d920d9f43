// If this card is Special Summoned by the effect of a monster: you can add 1 GMX monster from your
// Deck to your hand. You can Fusion Summon 1 Dinosaur Fusion monster from your Extra Deck, using
// monsters from your hand or field as material. If this card is sent to the Graveyard: you can
// have all Dinosaur monsters you currently control gain 400 ATK. You can use each effect of this
// card's name only once per turn.
#include "families/gmx.h"

namespace c29927283 {

constexpr Passcode id = 29927283;
constexpr int kGain = 400;

static Query dinosaurs(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(gmx::IsDinosaur));
}

static bool atktg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(dinosaurs(call));
}

static void atkop(const Call& call) {
  for (Card tc : Duel::GetMatchingGroup(dinosaurs(call))) {
    step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, kGain, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, gmx::IsMonster)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 0})
      .SetCondition(gmx::SummonedByMonsterEffect)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(Fusion::Summon({.fusfilter = gmx::IsDinosaur}))
      .SetCountLimit(1, {id, 1})
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GMX}}; }

}  // namespace c29927283
