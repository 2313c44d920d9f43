// Monsters in your leftmost and rightmost Main Monster Zones cannot be destroyed by card effects.
// Target 1 Fiend Effect monster you control: negate its effects, then Special Summon this card from
// your hand. If this card is sent to the Graveyard: add 1 card of that name from your Deck to your
// hand. You can only use each effect once per turn.
#include "card_script.h"

namespace c19000848 {

constexpr Passcode id = 19000848;
constexpr Passcode kNamed = 71593652;

static bool in_edge_zone(Effect, Card monster) {
  int zone = monster.GetSequence();
  if (zone == 0 || zone == 4) return true;
  return Duel::IsDuelType(DUEL_3_COLUMNS_FIELD) && (zone == 1 || zone == 3);
}

static bool negatable_fiend(Card c) {
  return c.IsRace(RACE_FIEND) && c.IsType(TYPE_EFFECT) && c.IsNegatableMonster();
}

static bool sptg(const Call& call) {
  Query fiends = Own(call.tp, LOCATION_MZONE).Where(negatable_fiend);
  if (call.chkc) return fiends.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(fiends) && step::CanSummonSelf(call);
  Group target = step::Target(call.tp, HINTMSG_NEGATE, fiends);
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(target));
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  Card target = step::FaceupTarget(call);
  if (!target || !target.IsCanBeDisabledByEffect(call.e)) return;
  target.NegateEffects(call.Handler());
  step::SummonSelf(call);
}

static bool is_named(Card c) { return c.IsCode(kNamed) && c.IsAbleToHand(); }

static bool thtg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(is_named));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  step::AddToHand(call.tp, Own(call.tp, LOCATION_DECK).Where(is_named));
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_EFFECT)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(in_edge_zone)
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c19000848
