// 2 Rokket monsters. Once per turn: you can target 1 other face-up monster on the field; it gains
// 500 ATK and DEF. Your opponent cannot respond to this effect's activation. If this Link Summoned
// card is destroyed by battle or card effect: you can target 1 Dragon monster in your Graveyard,
// except this card; Special Summon it. You can only use this effect of this card's name once per
// turn.
#include "families/rokket.h"

namespace c12023931 {

constexpr Passcode id = 12023931;

static bool atktg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where(&Card::IsFaceup).Except(call.Handler());
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  Duel::SetChainLimit(rokket::OnlyItsPlayer);
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, 500);
  step::Give(call.Handler(), tc, EFFECT_UPDATE_DEFENSE, 500);
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         c.IsLinkSummoned() && c.IsPreviousLocation(LOCATION_MZONE);
}

static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsRace(RACE_DRAGON); })
      .Except(call.Handler());
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfArchetype(SET_ROKKET), .min = 2, .max = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonTarget(revived))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ROKKET}};
}

}  // namespace c12023931
