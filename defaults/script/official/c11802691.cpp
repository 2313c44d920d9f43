// Reveal 1 Noble Arms Equip Spell in your hand; Special Summon 1 Infernoble Knight monster from
// your hand or Deck, then either equip the revealed card to it or send it to the Graveyard. During
// the Damage Step too, you can banish this card from your Graveyard, then target 1 face-up monster
// of the infernoble knight's name you control; equip 1 Noble Knight monster from your hand or Deck
// to it as an Equip Spell that gives it 500 ATK. You can use each effect of this card's name only
// once per turn.
#include "families/noble_knight.h"

namespace c11802691 {

// Registers an activation that reveals, summons and then equips or discards, and a Graveyard
// effect that equips a monster. In the first, target and activate share the same nested queries:
// revealable accepts a hand card only if summonable_for finds a monster for it, and that in turn
// relies on can_equip. In the second, eqtg targets the monster and eqop picks the equip card, then
// attaches to it the limit and the ATK bonus it needs.
constexpr Passcode id = 11802691;

// The zone count is passed in instead of being read here, because target must adjust it before the
// card has left the hand.
static bool can_equip(Card x, Card monster, Player tp, int zones) {
  return zones > 0 && x.CheckEquipTarget(monster) && x.CheckUniqueOnField(tp) && !x.IsForbidden();
}

static Query summonable_for(const Call& call, Card x, int zones) {
  // The lambda captures by value because the returned query outlives this call's parameters.
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([x, zones, tp = call.tp, summonable = step::Summonable(call)](Card c) {
        // A monster qualifies only if the revealed card could afterwards be sent to the Graveyard
        // or equipped to it, so the choice after the summon is expected to have an option.
        return c.IsSetCard(SET_INFERNOBLE_KNIGHT) && summonable(c) &&
               (x.IsAbleToGrave() || can_equip(x, c, tp, zones));
      });
}

static Query revealable(const Call& call, int zones) {
  return Own(call.tp, LOCATION_HAND).Where([call, zones](Card c) {
    return c.IsEquipSpell() && noble_knight::IsArms(c) && !c.IsPublic() &&
           Duel::IsExistingMatchingCard(summonable_for(call, c, zones));
  });
}

static bool target(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  // Activating from the hand will take up a Spell & Trap Zone itself. With one zone free, zones
  // becomes 0, can_equip fails, and only cards that can go to the Graveyard pass.
  if (call.Handler().IsLocation(LOCATION_HAND)) --zones;
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(revealable(call, zones));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  // Only one of these two outcomes happens, and it is settled on resolution, so both are declared
  // as possible, not certain.
  Duel::SetPossibleOperationInfo(CATEGORY_EQUIP, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  // No deduction is made here, unlike in target: by resolution this card has already left the
  // hand.
  int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  Card x = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call, zones));
  if (!x) return;
  Duel::ConfirmCards(call.Opponent(), x);
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summonable_for(call, x, zones));
  if (!monster || Duel::SpecialSummon(monster, call.tp) == 0) return;
  // Tested again now that the monster is on the field, since the summon can change what is legal.
  bool equip = can_equip(x, monster, call.tp, zones);
  bool to_grave = x.IsAbleToGrave();
  if (!equip && !to_grave) return;
  // The player is asked only when both options are open. The result is the option's position, so 1
  // means equip and 2 means Graveyard, matching the fallback values.
  int choice = equip && to_grave ? Duel::SelectEffect(call.tp, {{equip, aux::Stringid(id, 2)},
                                                                {to_grave, aux::Stringid(id, 3)}})
               : equip           ? 1
                                 : 2;
  // Makes what follows count as happening after the summon, not at the same time.
  Duel::BreakEffect();
  if (choice == 1) {
    Duel::Equip(call.tp, x, monster);
  } else {
    Duel::SendtoGrave(x, REASON_EFFECT);
  }
}

static bool charles(Card c) { return c.IsFaceup() && c.IsCode(CARD_INFERNOBLE_CHARLES); }

static Query equippable(const Call& call) {
  // CheckEquipTarget isn't used here, because these are monsters and get their equip limit from
  // eqop.
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([tp = call.tp](Card c) {
    return noble_knight::IsKnight(c) && c.IsMonster() && c.CheckUniqueOnField(tp) &&
           !c.IsForbidden();
  });
}

static bool eqtg(const Call& call) {
  Query charleses = Own(call.tp, LOCATION_MZONE).Where(charles);
  if (call.chkc) return charleses.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(equippable(call)) && Duel::IsExistingTarget(charleses);
  }
  step::Target(call.tp, HINTMSG_TARGET, charleses);
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static bool only_target(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc) return;
  Card card = step::SelectOne(call.tp, HINTMSG_EQUIP, equippable(call));
  // The step option leaves the equip unfinished until EquipComplete, so the limit and ATK effect
  // are in place by then.
  if (card && Duel::Equip(call.tp, card, tc, {.step = true})) {
    Card self = call.Handler();
    SingleEffect(self, EFFECT_EQUIP_LIMIT)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
        .SetLabelObject(tc)
        .SetValue(only_target)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(card);
    // Registered on the equipped card, so the bonus goes to its wearer and ends when that card's
    // effects are reset.
    EquipEffect(self, EFFECT_UPDATE_ATTACK)
        .SetValue(500)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(card);
  }
  Duel::EquipComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_EQUIP | CATEGORY_TOGRAVE)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  // The count key {id, 1} is separate from the activation's plain id, so using one effect doesn't
  // use up the other. The condition restricts use in the Damage Step to before damage calculation.
  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMING_STANDBY_PHASE |
                                             TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call&) { return aux::StatChangeDamageStepCondition(); })
      .SetCost(Cost::SelfBanish)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_INFERNOBLE_CHARLES},
          .listed_series = {SET_NOBLE_ARMS, SET_INFERNOBLE_KNIGHT, SET_NOBLE_KNIGHT}};
}

}  // namespace c11802691
