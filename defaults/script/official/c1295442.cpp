// You can target 1 face-up Icejade monster you control (Quick Effect); equip this card from your
// hand or Graveyard to it. The equipped monster gains 400 ATK and DEF for each face-up banished
// monster. While this card is equipped to a monster: you can Special Summon this card. You can only
// use 1 of these effects of this card's name per turn, and only once that turn.
#include "families/icejade.h"

namespace c1295442 {

constexpr Passcode id = 1295442;

static int gain(Effect e) {
  Player tp = e.GetHandlerPlayer();
  return 400 * Duel::GetMatchingGroupCount(
                   Places(tp, LOCATION_REMOVED, LOCATION_REMOVED).Where([](Card c) {
                     return c.IsFaceup() && c.IsMonster();
                   }));
}

static Query wearers(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && icejade::IsMonster(c);
  });
}

static bool has_zone(Player tp) { return Duel::GetLocationCount(tp, LOCATION_SZONE) > 0; }

static bool eqtg(const Call& call) {
  if (call.IsProbe())
    return (call.chkc || has_zone(call.tp)) && step::CanTarget(call, wearers(call));
  step::Target(call.tp, HINTMSG_EQUIP, wearers(call));
  Card c = call.Handler();
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(c));
  if (c.IsLocation(LOCATION_GRAVE)) Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(c));
  return true;
}

static bool only_wearer(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (has_zone(call.tp) && tc && tc.IsControler(call.tp) && Duel::Equip(call.tp, c, tc)) {
    SingleEffect(c, EFFECT_EQUIP_LIMIT)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .SetValue(only_wearer)
        .SetLabelObject(tc)
        .Register();
  } else if (c.IsLocation(LOCATION_HAND)) {
    Duel::SendtoGrave(c, REASON_RULE);
  }
}

static bool spcon(const Call& call) { return static_cast<bool>(call.Handler().GetEquipTarget()); }

static void initial_effect(Card c) {
  aux::AddEquipStatChange(c, gain, gain);

  Quick(c, LOCATION_HAND | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_MAIN_END)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ICEJADE}};
}

}  // namespace c1295442
