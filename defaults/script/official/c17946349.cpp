// If this card is Normal Summoned: you can target 1 Level 4 Cyberse monster in your Graveyard;
// Special Summon it, but it cannot activate its effects. You can only use this effect of this
// card's name once per turn. A Mathmech Synchro or Xyz monster summoned with this card as material
// gains this effect until the end of the turn: once per turn, when your opponent activates a card
// or effect, you can negate that effect. You can only give this effect once per turn.
#include "families/mathmech.h"

namespace c17946349 {

constexpr Passcode id = 17946349;
constexpr StringId kNoEffectsText = aux::SystemString(3302);

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsLevel(4) && c.IsRace(RACE_CYBERSE) && summonable(c);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived(call));
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) {
    SingleEffect(call.Handler(), EFFECT_CANNOT_TRIGGER)
        .SetDescription(kNoEffectsText)
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
  Duel::SpecialSummonComplete();
}

static bool matcon(const Call& call) {
  Card summoned = call.Handler().GetReasonCard();
  return summoned && mathmech::Is(summoned) && (call.r == REASON_SYNCHRO || call.r == REASON_XYZ);
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && !call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) &&
         Duel::IsChainDisablable(call.ev);
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void matop(const Call& call) {
  Card summoned = call.Handler().GetReasonCard();
  Quick(call.Handler(), LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(summoned);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Watcher(c, EVENT_BE_MATERIAL)
      .SetProperty(EFFECT_FLAG_EVENT_PLAYER)
      .SetCountLimit(1, {id, 1})
      .SetCondition(matcon)
      .SetOperation(matop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MATHMECH}};
}

}  // namespace c17946349
