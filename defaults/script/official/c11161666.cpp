// You can target 1 face-up Mikanko card you control; return it to the hand. You can use this effect
// of this card's name only once per turn. If a card is equipped to this card: you can Special
// Summon 1 Mikanko monster from your Deck, except an Illusion monster; for the rest of this turn
// you cannot Special Summon from the Extra Deck, except Mikanko monsters. You can use this effect
// of this card's name only once per turn. If this card is sent to the Graveyard: you can target 1
// face-up monster on the field; equip this card to it. You can use this effect of this card's name
// only once per turn.
#include "families/mikanko.h"

namespace c11161666 {

constexpr Passcode id = 11161666;

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return mikanko::Is(c) && c.IsMonster() && !c.IsRace(RACE_ILLUSION) && summonable(c);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call), PLAYER_0); }

static bool forbidden(Card c) { return c.IsLocation(LOCATION_EXTRA) && !mikanko::Is(c); }

static void spop(const Call& call) {
  if (step::HasRoom(call.tp)) {
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
    if (monster) Duel::SpecialSummon(monster, call.tp);
  }
  step::LockSpecialSummons(call, forbidden, aux::Stringid(id, 3));
}

static Query hosts(const Call&) { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool eqtg(const Call& call) {
  if (call.chkc) return hosts(call).Matches(call.chkc) && call.chkc->IsCanBeEffectTarget(call.e);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, hosts(call));
  }
  step::Target(call.tp, HINTMSG_EQUIP, hosts(call));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(call.Handler()));
  return true;
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc || !Duel::Equip(call.tp, c, tc)) return;
  step::LimitEquipTo(c, tc);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .Does(action::ReturnTargetToHand(Yours(LOCATION_ONFIELD, aux::FaceupFilter(mikanko::Is))))
      .Register();

  OptionalTrigger(c, EVENT_EQUIP)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MIKANKO}};
}

}  // namespace c11161666
