// 3 BURNING_ABYSS monsters with different names
// Must be Fusion Summoned. Your opponent cannot target this card with card effects. Once per turn:
// you can discard 1 BURNING_ABYSS card; draw 1 card. If this card is sent to the Graveyard by
// battle, or by your opponent's card effect while you control it: send 1 random card from your
// opponent's hand to the Graveyard.
#include "families/burning_abyss.h"

namespace c18386170 {

constexpr Passcode id = 18386170;

// A member whose name no other chosen material bears. A material that may repeat a name never
// counts as a duplicate.
static bool ffilter(Card c, const AsMaterial& as, const Group& chosen) {
  if (!c.IsSetCard(SET_BURNING_ABYSS, as)) return false;
  if (c.IsHasEffect(kMayRepeatName)) return true;
  Passcode name = c.GetCodes(as).front();
  return !chosen.IsExists([&](Card other) {
    return other != c && other.IsSummonCode(name, as) && !other.IsHasEffect(kMayRepeatName);
  });
}

static bool hdcon(const Call& call) {
  Card c = call.Handler();
  bool by_opponent = call.rp == call.Opponent() && c.IsReason(REASON_EFFECT) &&
                     c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_ONFIELD);
  return by_opponent || c.IsReason(REASON_BATTLE);
}

static bool hdtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.Opponent(), 1));
  return true;
}

static void hdop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Duel::SendtoGrave(hand.RandomSelect(call.tp), REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, ffilter, 3);

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .WhileIn(LOCATION_MZONE)
      .SetValue(aux::tgoval)
      .Register();

  Quick(c, LOCATION_MZONE)
      .Does(action::Draw(1))
      .SetCountLimit(1)
      .SetCost(Cost::ToGrave(Yours(LOCATION_HAND, burning_abyss::IsMember)))
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(hdcon)
      .SetTarget(hdtg)
      .SetOperation(hdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_BURNING_ABYSS},
          .material_setcode = {SET_BURNING_ABYSS}};
}

}  // namespace c18386170
