// 1 LIGHT Fiend monster
// You can Special Summon a card of this name only once per turn. During either player's Main Phase:
// you can Tribute this card; Special Summon 1 Fiendsmith monster from your hand or Deck. Once per
// turn by name, from the field or the Graveyard: you can target 1 other face-up non-Link LIGHT
// Fiend monster you control; equip this card to it. It gains 600 ATK.
#include "families/fiendsmith.h"

namespace c2463794 {

constexpr Passcode id = 2463794;

static bool spcon(const Call&) { return Duel::IsMainPhase(); }

static Query fiendsmiths(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where(fiendsmith::IsMember)
      .Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetMZoneCount(call.tp, call.Handler()) > 0 &&
           Duel::IsExistingMatchingCard(fiendsmiths(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) { step::SummonOne(call, fiendsmiths(call)); }

static bool eqfilter(Card c) {
  return !c.IsLinkMonster() && fiendsmith::IsLightFiend(c) && c.IsFaceup();
}

static bool eqtg(const Call& call) {
  Card c = call.Handler();
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(eqfilter);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           step::CanTarget(call, monsters.Except(c));
  }
  step::Target(call.tp, HINTMSG_EQUIP, monsters.Except(c));
  Duel::SetOperationInfo(CATEGORY_EQUIP, TheCards(c, call.tp));
  if (c.IsLocation(LOCATION_GRAVE)) {
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(c, call.tp));
  }
  return true;
}

static void eqop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  Card tc = step::FaceupTarget(call);
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && tc && tc.IsControler(call.tp) &&
      Duel::Equip(call.tp, c, tc)) {
    step::LimitEquipTo(c, tc);
    EquipEffect(c, EFFECT_UPDATE_ATTACK)
        .SetValue(600)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .Register();
  } else if (c.IsLocation(LOCATION_MZONE)) {
    Duel::SendtoGrave(c, REASON_RULE, PLAYER_NONE);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = fiendsmith::IsLightFiendMaterial, .min = 1, .max = 1});
  c.SetSPSummonOnce(id);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCondition(spcon)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE | LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FIENDSMITH}};
}

}  // namespace c2463794
