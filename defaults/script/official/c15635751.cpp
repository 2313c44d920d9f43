// Once per turn, if a face-up Noble Knight card you control would be destroyed by battle or a card
// effect, you can destroy 1 face-up Equip card you control instead. You can banish this card until
// your next Standby Phase; place 1 card with the other field's name from your hand, Deck or
// Graveyard in your Field Zone, then you can add 1 Noble Arms card from your Deck or Graveyard to
// your hand, or Special Summon 1 Artorigus monster from there. You can use this effect of this
// card's name only once per turn.
#include "families/noble_knight.h"

namespace c15635751 {

constexpr Passcode id = 15635751;
constexpr Passcode kOtherField = 55742055;

static bool guarded(Card c, Player p) {
  return c.IsFaceup() && c.IsLocation(LOCATION_ONFIELD) && c.IsControler(p) &&
         noble_knight::IsKnight(c) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         !c.IsReason(REASON_REPLACE);
}

static Query substitutes(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Where([e = call.e](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_EQUIP) && c.IsDestructable(e) &&
           !c.IsStatus(STATUS_DESTROY_CONFIRMED) && !c.IsStatus(STATUS_BATTLE_DESTROYED);
  });
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.eg.IsExists([tp = call.tp](Card c) { return guarded(c, tp); }) &&
           Duel::IsExistingMatchingCard(substitutes(call));
  }
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96))) return false;
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Card substitute = step::SelectOne(call.tp, HINTMSG_DESREPLACE, substitutes(call));
  if (!substitute) return false;
  Duel::HintSelection(substitute);
  call.e.SetLabelObject(substitute);
  substitute.SetStatus(STATUS_DESTROY_CONFIRMED, true);
  return true;
}

static bool repval(Effect e, Card c) { return guarded(c, e.GetHandlerPlayer()); }

static bool other_field(Card c) { return c.IsCode(kOtherField) && !c.IsForbidden(); }

static bool rmtg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemove() &&
           Duel::IsExistingMatchingCard(
               Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where(other_field));
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(call.Handler(), call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND,
                                 CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void return_to_field(const Group& cards, const Call& call) {
  for (Card card : cards) Duel::PlaceFieldSpell(card, call.tp);
}

static void rmop(const Call& call) {
  Card self = step::RelatedSelf(call);
  if (!self) return;
  Effect waiting =
      aux::RemoveUntil(self, REASON_EFFECT, call,
                       {.phase = PHASE_STANDBY, .flag = id, .operation = return_to_field});
  if (!waiting || !self.IsLocation(LOCATION_REMOVED)) return;
  Card field = step::SelectOne(call.tp, HINTMSG_TOFIELD,
                               Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE)
                                   .Where(aux::NecroValleyFilter(other_field)));
  if (!field || !Duel::PlaceFieldSpell(field, call.tp)) return;
  bool room = step::HasRoom(call.tp);
  Filter summonable = step::Summonable(call);
  auto can_summon = [room, summonable](Card c) {
    return room && c.IsSetCard(SET_ARTORIGUS) && summonable(c);
  };
  auto can_add = [](Card c) { return noble_knight::IsArms(c) && c.IsAbleToHand(); };
  Query fetchable = Own(call.tp, LOCATION_DECK | LOCATION_GRAVE)
                        .Where(aux::NecroValleyFilter(
                            [can_summon, can_add](Card c) { return can_summon(c) || can_add(c); }));
  if (!Duel::IsExistingMatchingCard(fetchable) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 2), fetchable);
  if (!card) return;
  bool summon = can_summon(card);
  bool add = can_add(card);
  Duel::BreakEffect();
  if (summon && add) {
    aux::ToHandOrElse(card, call.tp,
                      {.possible = can_summon,
                       .action = [tp = call.tp](Card c) { Duel::SpecialSummon(c, tp); },
                       .description = aux::Stringid(id, 3)});
  } else if (summon) {
    Duel::SpecialSummon(card, call.tp);
  } else {
    step::AddToHand(call.tp, Group(card));
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Watcher(c, LOCATION_FZONE, EFFECT_DESTROY_REPLACE)
      .SetCountLimit(1)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(step::DestroySubstitute)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON | CATEGORY_SEARCH | CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kOtherField},
          .listed_series = {SET_NOBLE_KNIGHT, SET_NOBLE_ARMS, SET_ARTORIGUS}};
}

}  // namespace c15635751
