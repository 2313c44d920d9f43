// FIRE Warrior monsters you control gain 500 ATK. You can pay 1200 Life Points; add 1 Noble Arms
// card from your Deck to your hand, except a card of this name. Once this turn, after that search
// resolved: you can target 1 face-up Noble Knight monster card in your Spell & Trap Zone; Special
// Summon it, and if you did not control the infernoble knight when you activated this effect, you
// cannot Special Summon monsters for the rest of this turn, except Warriors. You can use each
// effect once per turn.
#include "families/noble_knight.h"

namespace c25807544 {

constexpr Passcode id = 25807544;

static bool fire_warrior(Card c) { return c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_WARRIOR); }

static Query arms_in_deck(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return noble_knight::IsArms(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, arms_in_deck(call), PLAYER_0);
}

// The flag lasts while the card stays face-up: one turned face-down meanwhile searches without it.
static void thop(const Call& call) {
  if (call.Handler().IsFaceup()) {
    call.Handler().RegisterFlagEffect(
        id, RESETS_STANDARD_PHASE_END,
        {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 2)});
  }
  step::AddToHand(call.tp, arms_in_deck(call));
}

static bool knight_card(Card c) {
  return c.IsFaceup() && noble_knight::IsKnight(c) && c.IsOriginalType(TYPE_MONSTER);
}

static bool charles_faceup(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsCode(CARD_INFERNOBLE_CHARLES);
  }));
}

static bool sptg(const Call& call) {
  Query knights = Own(call.tp, LOCATION_STZONE).Where(knight_card).Where(step::Summonable(call));
  if (call.chkc) return knights.Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingTarget(knights);
  Group g = step::Target(call.tp, HINTMSG_SPSUMMON, knights);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(g));
  call.e.SetLabel(charles_faceup(call.tp) ? 0 : 1);
  return true;
}

static bool not_warrior(Card c) { return !c.IsRace(RACE_WARRIOR); }

static void spop(const Call& call) {
  step::SummonTarget(call);
  if (call.e.GetLabel() == 1) step::LockSpecialSummons(call, not_warrior, aux::Stringid(id, 3));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  MonstersEffect(c, LOCATION_FZONE, EFFECT_UPDATE_ATTACK, Side::You, fire_warrior)
      .SetValue(500)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetCost(Cost::PayLP(1200))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition([](const Call& call) { return call.Handler().HasFlagEffect(id); })
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, CARD_INFERNOBLE_CHARLES},
          .listed_series = {SET_NOBLE_ARMS, SET_NOBLE_KNIGHT}};
}

}  // namespace c25807544
