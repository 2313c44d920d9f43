// 2 Level 4 Warrior monsters. Once per Chain, when this card battles an opponent's monster, before
// damage calculation: you can detach 2 materials from this card; its ATK becomes double its current
// ATK during that damage calculation only. Once per turn, during the Main Phase: you can target 1
// other face-up monster you control; equip this card to it. It gains 2000 ATK and DEF. You can
// banish this card from your Graveyard; shuffle 3 Warrior monsters from your Graveyard into the
// Deck.
#include "families/heroic.h"

namespace c14301396 {

constexpr Passcode id = 14301396;

static bool atkcon(const Call& call) {
  Card other = call.Handler().GetBattleTarget();
  return other && other.IsControler(call.Opponent());
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return true;
  Card c = call.Handler();
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                         {.cards = c, .count = 1, .player = call.tp, .param = c.GetAttack()});
  return true;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  step::Give(c, c, EFFECT_SET_ATTACK_FINAL, c.GetAttack() * 2,
             RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_PHASE | PHASE_DAMAGE_CAL);
}

static bool eqcon(const Call&) { return Duel::IsMainPhase(); }

static Query bearers(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Except(call.Handler()).Where(&Card::IsFaceup);
}

static bool eqtg(const Call& call) {
  if (call.chkc) {
    // A redirected target may be any face-up monster but this card, on either field.
    Card tc = call.chkc;
    return tc.IsLocation(LOCATION_MZONE) && tc.IsFaceup() && tc != call.Handler();
  }
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, bearers(call));
  }
  step::Target(call.tp, HINTMSG_EQUIP, bearers(call));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler(), call.tp));
  return true;
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (!tc || Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) {
    Duel::SendtoGrave(c, REASON_RULE);
    return;
  }
  if (!Duel::Equip(call.tp, c, tc)) return;
  step::LimitEquipTo(c, tc);
  EquipEffect(c, EFFECT_UPDATE_ATTACK)
      .SetValue(2000)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

static bool warrior(Card c) { return heroic::IsWarrior(c) && c.IsMonster() && c.IsAbleToDeck(); }

static Query warriors(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(warrior).Except(call.Handler());
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(warriors(call), 3);
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(3, call.tp, LOCATION_GRAVE));
  return true;
}

static void tdop(const Call& call) {
  Group picked = step::Select(call.tp, HINTMSG_TODECK, warriors(call), 3);
  if (picked.size() != 3) return;
  Duel::HintSelection(picked);
  Duel::SendtoDeck(picked, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_WARRIOR), .level = 4, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {}, EFFECT_COUNT_CODE_CHAIN)
      .SetCondition(atkcon)
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCountLimit(1)
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TODECK)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14301396
