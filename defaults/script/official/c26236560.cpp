// You can target 1 card you control; destroy it, and if you do, Special Summon this card from your
// hand. You cannot Special Summon monsters the turn you activate this effect, except Fiend
// monsters. You can only use this effect of this card's name once per turn. If this card is
// destroyed by battle or card effect, except by an effect of this card's name: you can Special
// Summon 1 Unchained card from your hand or Deck, except this card's name. Once per turn.
#include "families/unchained.h"

namespace c26236560 {

constexpr Passcode id = 26236560;

static Query destroyed(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([tp = call.tp](Card c) {
    return Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return step::CanTarget(call, destroyed(call));
  if (call.IsProbe()) {
    return step::CanTarget(call, destroyed(call)) && step::Summonable(call)(call.Handler());
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) {
  PlayerEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_OATH)
      .SetTarget([](Effect, Card c) { return !c.IsRace(RACE_FIEND); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0 || !step::HasRoom(call.tp)) return;
  step::SummonSelf(call);
}

static bool callcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT | REASON_BATTLE) && c.IsPreviousLocation(LOCATION_ONFIELD) &&
         unchained::NotDestroyedByOwnName(call, id);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Summon(Yours(LOCATION_HAND | LOCATION_DECK,
                                 [](Card t) { return unchained::Is(t) && !t.IsCode(id); }),
                           {}, action::Chosen::kForNoPlayer))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(callcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {},
          .listed_series = {SET_UNCHAINED}};
}

}  // namespace c26236560
