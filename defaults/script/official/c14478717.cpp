// While you control a Libromancer monster (Quick Effect): you can target 1 face-up monster your
// opponent controls; this turn, it cannot be used as material for a Fusion, Synchro, Xyz or Link
// Summon. You can use this effect of this card's name only once per turn. Once per turn, during the
// End Phase, if you control no Libromancer Ritual Monster: send this card to the Graveyard.
#include "families/libromancer.h"

namespace c14478717 {

constexpr Passcode id = 14478717;

static bool is_faceup_ritual(Card c) { return c.IsFaceup() && libromancer::IsRitual(c); }

static bool matcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(libromancer::Is)));
}

static bool mattg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, monsters);
}

static void matop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetValue(aux::cannotmatfilter(
          {SUMMON_TYPE_FUSION, SUMMON_TYPE_SYNCHRO, SUMMON_TYPE_XYZ, SUMMON_TYPE_LINK}))
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static bool tgcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_faceup_ritual));
}

static bool tgtg(const Call& call) {
  return call.IsProbe() || step::DeclareSelf(call, CATEGORY_TOGRAVE, PLAYER_0);
}

// A card that has left its zone meanwhile stays where it went.
static void tgop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SendtoGrave(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1, id)
      .SetCondition(matcon)
      .SetTarget(mattg)
      .SetOperation(matop)
      .Register();

  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LIBROMANCER}};
}

}  // namespace c14478717
