// If a card on the field is destroyed by a card effect while CARD_VISAS_STARFROST is on the field:
// you can Special Summon this card from your hand, then you can add 1 21570001 from your Deck or
// Graveyard to your hand. You can use this effect of this card's name only once per turn. If a card
// you control is destroyed by a card effect, except a card in your Spell & Trap Zone: you can
// target 1 monster your opponent controls; destroy it, and if you do, this card gains ATK equal to
// that monster's original ATK until the end of this turn. You can use this effect of this card's
// name only once per turn.
#include "card_script.h"

namespace c27015862 {

constexpr Passcode id = 27015862;
constexpr Passcode kSearched = 21570001;

static bool visas_on_field() {
  return Duel::IsExistingMatchingCard(Both(LOCATION_ONFIELD).Where(aux::FaceupFilter([](Card c) {
    return c.IsCode(CARD_VISAS_STARFROST);
  })));
}

static bool spcon(const Call& call) {
  return call.eg.IsExists(
      [](Card c) { return c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsReason(REASON_EFFECT); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call) && visas_on_field();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                 CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || Duel::SpecialSummon(c, call.tp) == 0) return;
  auto searched = [](Card card) { return card.IsCode(kSearched) && card.IsAbleToHand(); };
  Group found =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(searched)) +
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter(searched)));
  if (found.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, found);
  Duel::BreakEffect();
  step::AddToHand(call.tp, card);
}

static bool descon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsReason(REASON_EFFECT) &&
           (c.IsPreviousLocation(LOCATION_MZONE) || c.IsMonsterCard()) &&
           !c.IsPreviousLocation(LOCATION_SZONE);
  });
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_MZONE));
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_UPDATE_ATTACK, tc.GetBaseAttack(), RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_VISAS_STARFROST, kSearched}};
}

}  // namespace c27015862
