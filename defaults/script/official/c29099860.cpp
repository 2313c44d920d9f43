// You can reveal this card and 1 other Gouki card in your hand; Special Summon both, and while
// either stays face-up in your Monster Zone you cannot Special Summon monsters, except Gouki
// monsters. If this card goes from the field to the Graveyard: you can add 1 Gouki card of another
// name from your Deck to your hand. You can use each effect of this card's name once per turn.
#include "families/gouki.h"

namespace c29099860 {

constexpr Passcode id = 29099860;

static Query partners(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return gouki::Is(c) && summonable(c);
  });
}

static void keep_partner(const Call& call, Card partner) {
  call.e.SetLabelObject(partner);
  partner.CreateEffectRelation(call.e);
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && step::HasRoom(call.tp, 2) &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = call.tp});
  return true;
}

static bool lockcon(Effect e) { return e.GetHandler().IsControler(e.GetOwnerPlayer()); }

static bool locked(Effect, Card c) { return !gouki::Is(c); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp, 2) || step::IsOneAtATime(call.tp)) return;
  Card c = call.Handler();
  Card partner = call.e.GetLabelObject<Card>();
  if (!c.IsRelateToEffect(call.e) || !partner || !partner.IsRelateToEffect(call.e)) return;
  Group both = Group::FromCards({c, partner});
  if (both.IsExists(
          [e = call.e, tp = call.tp](Card m) { return !m.IsCanBeSpecialSummoned(e, tp); })) {
    return;
  }
  if (Duel::SpecialSummon(both, call.tp) == 0) return;
  for (Card m : both) {
    m.RegisterFlagEffect(
        id, RESET_EVENT | RESETS_STANDARD,
        {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 2)});
    Effect lock = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
                      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_CANNOT_DISABLE |
                                   EFFECT_FLAG_UNCOPYABLE)
                      .SetAbsoluteRange(call.tp, Side::You)
                      .SetCondition(lockcon)
                      .SetTarget(locked)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
    m.RegisterEffect(lock, true);
  }
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::RevealWithSelf(partners, keep_partner))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  gouki::AddSearchFromField(c, id, {id, 1});
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_GOUKI}};
}

}  // namespace c29099860
