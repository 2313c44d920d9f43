// If this card is sent from your hand or Deck to the Graveyard: you can target 1 Tindangle card in
// your Graveyard, except one of this card's name; Special Summon it in face-down Defense Position.
// FLIP: you can send 1 Spell or Trap from your Deck to the Graveyard. A Tindangle Link Monster that
// used this card as material can make up to two more attacks in each Battle Phase. Each effect of
// this card's name once per turn.
#include "families/tindangle.h"

namespace c12678601 {

constexpr Passcode id = 12678601;

constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static bool spcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_DECK | LOCATION_HAND);
}

static bool sptg(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE)
                      .Where([](Card c) { return tindangle::Is(c) && !c.IsCode(id); })
                      .Where(step::Summonable(call, kFacedown));
  if (call.IsProbe()) return step::CanTargetWithRoom(call, revived);
  Group targets = step::Target(call.tp, HINTMSG_SPSUMMON, revived);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(targets));
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SpecialSummon(tc, call.tp, kFacedown);
}

static bool matcon(const Call& call) { return tindangle::SentAsLinkMaterial(call); }

static void matop(const Call& call) {
  SingleEffect(call.Handler(), EFFECT_EXTRA_ATTACK)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(2)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(call.Handler().GetReasonCard());
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalFlipEffect(c)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Does(action::SendToGrave(Yours(LOCATION_DECK, &Card::IsSpellTrap)))
      .Register();

  Watcher(c, EVENT_BE_MATERIAL).SetCondition(matcon).SetOperation(matop).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TINDANGLE}};
}

}  // namespace c12678601
