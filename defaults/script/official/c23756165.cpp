// If this card is Special Summoned by the effect of 87257460, it gains these effects. Once per
// turn: you can target 1 face-up Level 5 or lower monster your opponent controls; equip it to this
// card. If this card would be destroyed by battle, destroy that card instead. During your Standby
// Phase, while a monster equipped by this effect remains: you can send this card to the Graveyard;
// Special Summon 1 50140163 from your hand or Deck. You can only equip 1 monster at a time with
// this effect.
#include "card_script.h"
#include "families/allure_queen.h"

namespace c23756165 {

constexpr Passcode id = 23756165;
constexpr Passcode kLowerStage = 87257460, kUpperStage = 50140163;

// Named by the card whose effect summoned it: the card as it is now while it stays in place, or
// the names it had when its effect was activated.
static bool markcon(const Call& call) {
  if (!call.re) return false;
  Card rc = call.re.GetHandler();
  if (!Duel::IsChainSolving() || (rc.IsRelateToEffect(call.re) && rc.IsFaceup() &&
                                  rc.IsLocation(Duel::GetChainInfo(0).triggering.location))) {
    return rc.IsCode(kLowerStage);
  }
  const CardSnapshot& link = Duel::GetChainInfo(0).triggering;
  return link.code == kLowerStage || link.code2 == kLowerStage;
}

static void markop(const Call& call) {
  call.Handler().RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TEMP_REMOVE),
      {.property = EFFECT_FLAG_CLIENT_HINT, .description = aux::Stringid(id, 2)});
}

static bool holds_equip(Card c) {
  return c.GetEquipGroup().IsExists([](Card e) { return e.HasFlagEffect(id); });
}

static bool eqcon(Effect e) {
  Card c = e.GetHandler();
  return c.HasFlagEffect(id) && !holds_equip(c);
}

static bool eqfilter(Card c) {
  return c.IsFaceup() && c.IsLevelBelow(5) && c.IsAbleToChangeControler();
}

static bool eqtg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(eqfilter);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && Duel::IsExistingTarget(monsters);
  }
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(step::Target(call.tp, HINTMSG_EQUIP, monsters)));
  return true;
}

static bool eqval(Card other, Card, Player tp) {
  return other.IsControler(tp.Opponent()) && other.IsLevelBelow(5);
}

static bool by_battle(Effect, Effect, Reason r) { return (r & REASON_BATTLE) != REASON_NONE; }

static bool equipop(Card c, Effect e, Player tp, Card monster) {
  if (!c.EquipByEffectAndLimitRegister(e, tp, monster, id)) return false;
  Effect substitute = EquipEffect(c, EFFECT_DESTROY_SUBSTITUTE)
                          .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_OWNER_RELATE)
                          .SetValue(by_battle)
                          .SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(substitute);
  return true;
}

// When the equip cannot take place, nothing happens.
static void eqop(const Call& call) {
  Card monster = step::RelatedTarget(call);
  if (!monster || !step::FaceupSelf(call) || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    return;
  }
  equipop(call.Handler(), call.e, call.tp, monster);
}

static bool lvcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && holds_equip(call.Handler());
}

static Query upper_stage(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) { return c.IsCode(kUpperStage); });
}

static bool lvtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 0 &&
           Duel::IsExistingMatchingCard(upper_stage(call.tp).Where(step::Summonable(call)));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void lvop(const Call& call) { step::SummonOne(call, upper_stage(call.tp)); }

static void initial_effect(Card c) {
  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(markcon)
      .SetOperation(markop)
      .Register();

  Effect equip = Ignition(c, LOCATION_MZONE)
                     .SetDescription(aux::Stringid(id, 0))
                     .SetCategory(CATEGORY_EQUIP)
                     .SetProperty(EFFECT_FLAG_CARD_TARGET)
                     .SetCountLimit(1, {}, EFFECT_COUNT_CODE_SINGLE)
                     .SetTarget(eqtg)
                     .SetOperation(eqop);
  allure_queen::RegisterEquipVersions(c, equip, eqcon, {.accepts = eqval, .equip = equipop});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE | PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(lvcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kLowerStage, kUpperStage},
          .LVnum = 5,
          .LVset = SET_ALLURE_QUEEN};
}

}  // namespace c23756165
