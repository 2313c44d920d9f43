// You can target 1 CARD_BUSTER_BLADER you control; equip this card from your hand or Monster Zone
// to it. While this card is equipped to a monster, your opponent cannot activate monster effects in
// the Graveyard. You can send this equipped card to the Graveyard, then target 1 DESTRUCTION_SWORD
// monster in your Graveyard, except this card's name; add it to your hand.
#include "card_script.h"

namespace c2602411 {

constexpr Passcode id = 2602411;

static bool filter(Card c) { return c.IsFaceup() && c.IsCode(CARD_BUSTER_BLADER); }

static bool eqtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(filter);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && Duel::IsExistingTarget(monsters);
  }
  step::Target(call.tp, HINTMSG_EQUIP, monsters);
  return step::DeclareSelf(call, CATEGORY_EQUIP, call.tp);
}

static bool eqlimit(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || (c.IsLocation(LOCATION_MZONE) && c.IsFacedown())) return;
  Card tc = Duel::GetFirstTarget();
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc.IsControler(call.tp) ||
      tc.IsFacedown() || !tc.IsRelateToEffect(call.e)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc);
  Effect limit = SingleEffect(c, EFFECT_EQUIP_LIMIT)
                     .SetReset(RESET_EVENT | RESETS_STANDARD)
                     .SetLabelObject(tc)
                     .SetValue(eqlimit);
  c.RegisterEffect(limit);
}

static bool aclimit(Effect, Effect re) {
  return re.IsMonsterEffect() && re.GetActivateLocation() == LOCATION_GRAVE;
}

static bool thfilter(Card c) {
  return c.IsMonster() && c.IsSetCard(SET_DESTRUCTION_SWORD) && !c.IsCode(id) && c.IsAbleToHand();
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND | LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  PlayerEffect(c, LOCATION_SZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition([](Effect e) { return static_cast<bool>(e.GetHandler().GetEquipTarget()); })
      .SetValue(aclimit)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfToGrave)
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                      Own(call.tp, LOCATION_GRAVE).Where(thfilter));
      })
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BUSTER_BLADER},
          .listed_series = {SET_DESTRUCTION_SWORD}};
}

}  // namespace c2602411
