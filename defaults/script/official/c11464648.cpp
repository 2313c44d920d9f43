// 1 Fiendsmith Fusion monster + 1 Fusion or Link monster
// While a face-up Fiendsmith Equip Spell is equipped to it, it is unaffected by the effects of
// cards other than Fiendsmith cards. Once per turn by name, if it is Fusion Summoned: you can
// discard 1 card; send 1 LIGHT Fiend card from your Deck or Extra Deck to the Graveyard. Once per
// turn, if it is sent to the Graveyard: you can target 1 other face-up Fiendsmith card in your
// Graveyard or banishment; add it to your hand.
#include "families/fiendsmith.h"

namespace c11464648 {

constexpr Passcode id = 11464648;

static bool fiendsmith_fusion(Card c, const AsMaterial& as) {
  return c.IsSetCard(SET_FIENDSMITH, as) && c.IsType(TYPE_FUSION, as);
}

static bool equipped(Effect e) {
  return e.GetHandler().GetEquipGroup().IsExists(
      [](Card ec) { return ec.IsFaceup() && fiendsmith::IsMember(ec) && ec.IsEquipSpell(); });
}

static bool immval(Effect, Effect te) { return !te.IsCardSetcode(SET_FIENDSMITH); }

static bool fusion_summoned(const Call& call) { return call.Handler().IsFusionSummoned(); }

static Query light_fiends(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where([](Card c) {
    return fiendsmith::IsLightFiend(c) && c.IsAbleToGrave();
  });
}

static bool thtg(const Call& call) {
  Query cards =
      Own(call.tp, LOCATION_GRAVE | LOCATION_REMOVED)
          .Where([](Card c) { return fiendsmith::IsMember(c) && c.IsAbleToHand() && c.IsFaceup(); })
          .Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, cards, 1, 1, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {fiendsmith_fusion, material::OfType(TYPE_FUSION | TYPE_LINK)});

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(equipped)
      .SetValue(immval)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(fusion_summoned)
      .SetCost(Cost::Discard())
      .Does(action::SendToGrave(light_fiends))
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FIENDSMITH}};
}

}  // namespace c11464648
